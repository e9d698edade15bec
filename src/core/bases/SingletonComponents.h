// Bases for components with a single instance.
#pragma once

#include "core/bases/SystemGlobalSetting.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

// The instance is the component that was created last; nothing makes one.
template <class T>
class SingletonBehaviour : public Component {
public:
    static Ref<T> GetInstance() { return mSingleton; }

    // Forgets the instance; the component lives on.
    virtual void Destroy() { mSingleton = nullptr; }

protected:
    void OnCreate() override { mSingleton = static_cast<T*>(this); }

private:
    static inline Ref<T> mSingleton;
};

// The instance is added, on first use, to the object that all such managers share.
template <class T>
class SingletonManager : public Component, public Initializable {
public:
    static Ref<T> Instance()
    {
        if (!_instance)
            _instance = ManagerObject()->template AddComponent<T>();
        return _instance;
    }

private:
    static Ref<SceneObject> ManagerObject()
    {
        if (const Ref<SceneObject> found = SceneObject::Find(SystemGlobalSetting::SCENE_MANAGER))
            return found;
        const Ref<SceneObject> made = SceneObject::New(SystemGlobalSetting::SCENE_MANAGER);
        made->KeepAcrossScenes();
        return made;
    }

    static inline Ref<T> _instance;
};

} // namespace vandrel
