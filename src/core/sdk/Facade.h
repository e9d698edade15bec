// The base of the facades: one component, made on first use, on an object that is named T::kObjectName and that
// outlives scene loads.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

template <class T>
class Facade : public Component {
public:
    static Ref<T> Instance()
    {
        if (!m_instance)
            m_instance = SceneObject::New(T::kObjectName)->template AddComponent<T>();
        return m_instance;
    }

protected:
    void OnCreate() override { GetSceneObject()->KeepAcrossScenes(); }

private:
    static inline Ref<T> m_instance;
};

} // namespace vandrel
