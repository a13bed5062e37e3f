/*
 * Destroys objects, either when the last reference goes or when freeObject is called directly.
 */
#include "tools/lib/support/object.h"

#include <cstdint>

#include "tools/lib/support/error.h"

namespace tools {

void Object::release() {
    if (--refCount_ <= 0) {
        freeObject(this);
    }
}

void freeObject(Object* object) {
    // Deletion waits until the function returns, so the message can still read the count.
    const std::unique_ptr<Object> owned(object);
    if (object->refCount() != 0) {
        Error("freeObject: object (0x%x) has non-zero reference count (%d)\n",
              reinterpret_cast<std::uintptr_t>(object), object->refCount());
    }
}

} // namespace tools
