// Objects: records in counted memory that live as long as a Ref holds them.
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "tools/lib/support/memory.h"

namespace tools {

// The virtual destructor is an object's destroy operation.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static void* operator new(std::size_t size) { return getBytes(size); }
    static void operator delete(void* block) noexcept { freeBytes(block); }

    int refCount() const { return refCount_; }

private:
    template <typename> friend class Ref;

    void addReference() { ++refCount_; }
    void release();

    int refCount_ = 0;
};

// Destroys the object. References that are still held are reported, and left dangling.
void freeObject(Object* object);

// One counted reference to an object, or none.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* object) : object_(object) {
        if (object_ != nullptr) {
            static_cast<Object*>(object_)->addReference();
        }
    }

    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> Derived> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    ~Ref() {
        if (object_ != nullptr) {
            static_cast<Object*>(object_)->release();
        }
    }

    T* get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

template <std::derived_from<Object> T, typename... Arguments>
Ref<T> newObject(Arguments&&... arguments) {
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

template <typename Item> class ItemArray;
template <typename Item> Ref<ItemArray<Item>> newObjectIIV(std::size_t count);

// An object whose items follow it in the same block. newObjectIIV makes one.
template <typename Item> class alignas(Item) alignas(Object) ItemArray final : public Object {
    static_assert(std::is_trivially_destructible_v<Item>);

public:
    static constexpr std::size_t bytesFor(std::size_t count) {
        return sizeof(ItemArray) + count * sizeof(Item);
    }

    std::span<Item> items() { return {reinterpret_cast<Item*>(this + 1), count_}; }

private:
    friend Ref<ItemArray> newObjectIIV<Item>(std::size_t count);

    explicit ItemArray(std::size_t count) : count_(count) {
        std::uninitialized_value_construct_n(items().data(), count);
    }

    std::size_t count_;
};

template <typename Item> Ref<ItemArray<Item>> newObjectIIV(std::size_t count) {
    const std::size_t size = ItemArray<Item>::bytesFor(count);
    getBytesTrap("newObjectIIV", "object", size);
    return Ref<ItemArray<Item>>(::new (getBytes(size)) ItemArray<Item>(count));
}

} // namespace tools
