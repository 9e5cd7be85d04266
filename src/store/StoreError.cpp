#include "store/StoreError.h"

namespace tessarin::store {

std::string StoreError::text() const {
    return "DAO error " + std::to_string(code) + ", SOURCE = " + source + ", DESCR = " + message;
}

} // namespace tessarin::store
