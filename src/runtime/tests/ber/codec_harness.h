// A context bound to a buffer, with encode and decode helpers that report
// either the hex of the result or the error code.
#pragma once

#include <string>
#include <vector>

#include "hex.h"

extern "C" {
#include "asn_codec_types.h"
}

struct CodecResult {
    int64_t result;     // length, or minus the error code
    std::string hex;    // encoded bytes (encode only)
};

class CodecHarness {
public:
    // A private context in the form the generator writes (rule, storage form).
    CodecHarness(uint8_t rule, bool pointerMode)
    {
        ctx_ = AsnCtx{};
        ctx_.rule = rule;
        ctx_.pointerMode = pointerMode;
    }
    ~CodecHarness() { AsnFree(&ctx_); }

    AsnCtx *ctx() { return &ctx_; }

    CodecResult Encode(const AsnDesc *desc, const void *value, size_t capacity = 512)
    {
        out_.assign(capacity, 0xEE);
        buf_ = AsnBuf{ out_.data(), static_cast<uint32_t>(capacity), 0 };
        AsnInit(&ctx_, &buf_);
        int64_t n = AsnEncode(desc, const_cast<void *>(value), &ctx_);
        return { n, n > 0 ? ToHex(out_.data(), static_cast<size_t>(n)) : "" };
    }

    int64_t Decode(const std::string &hex, const AsnDesc *desc, void *value)
    {
        in_ = FromHex(hex);
        size_t size = in_.size();
        in_.push_back(0);  // a valid data pointer even for empty input
        buf_ = AsnBuf{ in_.data(), static_cast<uint32_t>(size), 0 };
        AsnInit(&ctx_, &buf_);
        return AsnDecode(desc, value, &ctx_);
    }

    const std::vector<uint8_t> &output() const { return out_; }

private:
    AsnCtx ctx_;
    AsnBuf buf_{};
    std::vector<uint8_t> out_;
    std::vector<uint8_t> in_;
};
