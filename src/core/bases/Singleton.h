// Bases for plain classes with a single instance, which is made on first use and lasts as long as the process.
#pragma once

#include "core/bases/EventDispatcher.h"
#include "engine/base/Immortal.h"

namespace vandrel {

// For a manager's owner to call; reaching an instance calls neither.
class Initializable {
public:
    virtual ~Initializable() = default;

    virtual void Initialize() {}
    virtual void UnInitialize() {}
};

// Any thread may ask for the instance.
template <class T>
class Singleton : public Initializable {
public:
    static T& Instance() { return Immortal<T>(); }
};

template <class T>
class SingletonObject {
public:
    static T& GetInstance() { return Immortal<T>(); }
};

template <class T>
class SingletonEventDispatcher : public EventDispatcher, public Singleton<T> {
};

// The dispatcher of the whole process.
class EventManager : public SingletonEventDispatcher<EventManager> {};

template <class T>
class SingletonController : public SingletonEventDispatcher<T> {
protected:
    EventManager& globalDispatcher = EventManager::Instance();
};

} // namespace vandrel
