// Size bounds of strings and SEQUENCE OF against the runtime's limits.
#include <algorithm>

#include "syntax/builtin.h"
#include "syntax/constrain.h"

namespace {

// Largest size by type: bits for BIT STRING, items for SEQUENCE OF, bytes
// otherwise.
long MaxSize(uint32_t asnType)
{
    // 524280 is 65535 times 8; bounds below are compared with these limits in the type's own
    // units.
    switch (asnType) {
    case kAsnBString:
        return 524280;
    case kAsnSequenceOf:
        return 4294967295L;
    default:
        return 65535;
    }
}

}  // namespace

// Both bounds give kDescBothBounds and only a lower bound gives kDescLowerBoundOnly; neither gives
// kDescNoBound, while only an upper bound gets no range flag.
uint16_t RangeFlags(bool extensible, bool hasLb, bool hasUb)
{
    uint16_t flags = extensible ? kDescExtConstraint : 0;
    if (hasLb && hasUb) {
        flags |= kDescBothBounds;
    } else if (hasLb) {
        flags |= kDescLowerBoundOnly;
    } else if (!hasUb) {
        flags |= kDescNoBound;
    }
    return flags;
}

// An isUnsigned bound is refused outright. A lower bound must lie in 0..max and not above the
// upper bound; the upper bound must lie in 0..max.
Ret Builtin::ProcBoundary(const SubtypeBoundInfo& bound, AsnTypeInfo& desc)
{
    long max = MaxSize(desc.asnType);
    if (bound.isUnsigned) {
        SYN_LOG(RET_BAD_SIZE_BOUNDS, "ProcBoundary",
                "The maximum boundary is %ld, lower boundary is %lu, upper boundary is %lu", max,
                static_cast<unsigned long>(bound.lb), static_cast<unsigned long>(bound.ub));
        return RET_BAD_SIZE_BOUNDS;
    }
    if (bound.hasLb) {
        if (bound.hasUb && bound.ub < bound.lb) {
            SYN_LOG(RET_BAD_SIZE_BOUNDS, "ProcBoundary",
                    "Lower boundary(%ld) is greater than the upper boundary(%ld)", bound.lb, bound.ub);
            return RET_BAD_SIZE_BOUNDS;
        }
        if (bound.lb < 0) {
            SYN_LOG(RET_BAD_SIZE_BOUNDS, "ProcBoundary", "Lower boundary(%ld) is less than 0", bound.lb);
            return RET_BAD_SIZE_BOUNDS;
        }
        if (bound.lb > max) {
            SYN_LOG(RET_BAD_SIZE_BOUNDS, "ProcBoundary", "Lower boundary(%ld) is greater than the maximum(%ld bytes)",
                    bound.lb, max);
            return RET_BAD_SIZE_BOUNDS;
        }
        // desc.lb is written only after every lower-bound check has passed.
        desc.lb = bound.lb;
    }
    if (!bound.hasUb) {
        ProcNoUbBoundary(bound, desc);
        return RET_OK;
    }
    if (bound.ub < 0) {
        SYN_LOG(RET_BAD_SIZE_BOUNDS, "ProcBoundary", "Upper boundary(%ld) is less than 0", bound.ub);
        return RET_BAD_SIZE_BOUNDS;
    }
    if (bound.ub > max) {
        SYN_LOG(RET_BAD_SIZE_BOUNDS, "ProcBoundary", "Upper boundary(%ld) is greater than the maximum(%ld bytes)",
                bound.ub, max);
        return RET_BAD_SIZE_BOUNDS;
    }
    desc.ub = bound.ub;
    // BIT STRING capacity is in whole bytes: ub 12 gives (12+7)/8 = 2.
    desc.capacity = static_cast<uint32_t>(desc.asnType == kAsnBString ? (bound.ub + 7) / 8 : bound.ub);
    return RET_OK;
}

// Without an upper bound the capacity is the lower bound plus 255 units, capped by type; with no
// bound at all it is 255. Example: BIT STRING lb 20 gives 3+255 = 258 bytes.
void Builtin::ProcNoUbBoundary(const SubtypeBoundInfo& bound, AsnTypeInfo& desc)
{
    if (!bound.hasLb) {
        desc.capacity = 255;
        return;
    }
    uint64_t lb = static_cast<uint64_t>(bound.lb);
    switch (desc.asnType) {
    case kAsnBString:
        desc.capacity = static_cast<uint32_t>(std::min<uint64_t>((lb + 7) / 8 + 255, 65535));
        break;
    case kAsnSequenceOf:
        desc.capacity = static_cast<uint32_t>(std::min<uint64_t>(lb + 255, 4294967295u));
        break;
    default:
        desc.capacity = static_cast<uint32_t>(std::min<uint64_t>(lb + 255, 65535));
        break;
    }
}

// Only for an extensible constraint with both bounds: capacity becomes ub plus 255 units, capped
// at 65535, e.g. OCTET STRING SIZE(10..20, ...) gets 275; a fixed extensible size also forces
// unionB to 2.
void Builtin::ProcExtSizeRoom(const SubtypeBoundInfo& bound, AsnTypeInfo& desc)
{
    if (!(desc.flags & kDescExtConstraint) || !(desc.flags & kDescBothBounds)) {
        return;
    }
    uint64_t ub = static_cast<uint64_t>(bound.ub);
    uint64_t units = desc.asnType == kAsnBString ? (ub + 7) / 8 : ub;
    desc.capacity = static_cast<uint32_t>(std::min<uint64_t>(units + 255, 65535));
    if (bound.lb == bound.ub) {
        desc.unionB = 2;
    }
}
