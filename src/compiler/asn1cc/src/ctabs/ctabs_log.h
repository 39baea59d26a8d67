// Logging shorthand of the generator. The generator logs each failure once,
// where it is found, under the code it then returns; the function name shown
// under --debug is the generator step's own name.
#ifndef CTABS_CTABS_LOG_H
#define CTABS_CTABS_LOG_H

#include "common/logger.h"
#include "common/ret.h"

namespace ctabs {

// The depth limit of every recursive walk over descriptors or values.
constexpr unsigned kMaxDepth = 256;

}  // namespace ctabs

#define CTABS_LOG(ret, function, ...) Logger::Log((ret), __FILE__, __LINE__, (function), __VA_ARGS__)

#endif
