// The tag written in front of a type, and the module's tagging default.
#ifndef SYNTAX_TAG_H
#define SYNTAX_TAG_H

#include <cstdint>
#include <utility>

enum TagMode : int32_t {
    TAG_MODE_AUTOMATIC = 0,   // only ever a module default
    TAG_MODE_EXPLICIT = 1,
    TAG_MODE_IMPLICIT = 2,
};

// Each part is (present, value); parts left out in the source stay absent so
// that a component's tag can be completed from the module default later.
struct LTag {
    std::pair<bool, int64_t> number{false, 0};
    std::pair<bool, uint32_t> tagClass{false, 0};   // 0 universal .. 3 private
    std::pair<bool, TagMode> mode{false, TAG_MODE_AUTOMATIC};
};

using TagDefault = std::pair<bool, TagMode>;

#endif
