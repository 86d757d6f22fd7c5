#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ma {

// Base of everything that lives in a scene or in the asset store and can be referred to by a
// liveness-checked handle. Each live object holds a slot in a process-wide table; a slot's
// generation moves on when its object dies, so a stale handle reads as missing instead of
// pointing at freed memory. Main thread only, like the rest of the engine.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // Inline, since every handle asks it on every use: one bounds check and one table read.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        return slot != 0 && slot < slotCount_ && generations_[slot] == generation;
    }

private:
    // The process-wide table's generations by slot, as it stands after its last growth.
    inline static const std::uint32_t* generations_ = nullptr;
    inline static std::uint32_t slotCount_ = 0;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

// A handle to an Object (or a class derived from it) that reads as missing once the object is
// destroyed. Trivially copyable; checking costs one table read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)  // NOLINT(google-explicit-constructor): handles are made from pointers freely
        : ptr_(object),
          slot_(object ? static_cast<const Object*>(object)->slot() : 0),
          generation_(object ? static_cast<const Object*>(object)->generation() : 0) {}
    Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(other.get()) {}

    T* get() const { return ptr_ && Object::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Identity comparison: two handles to the same object are equal, as are two missing ones.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace ma
