#pragma once

namespace engine {

// Base of every engine object: an intrusive reference count owned through Ref<T>.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0)
            delete this;
    }
    int refCount() const { return refs_; }

private:
    int refs_ = 0;
};

}  // namespace engine
