// Encodes a value to XER text and decodes text back through the public
// entry points, on a private context of the storage form under test.
#pragma once

#include <string>
#include <vector>

extern "C" {
#include "asn_codec_types.h"
}

class XerHarness {
public:
    explicit XerHarness(bool pointerMode = false)
    {
        ctx_ = AsnCtx{};
        ctx_.rule = ASN_XER;
        ctx_.pointerMode = pointerMode;
    }
    ~XerHarness() { AsnFree(&ctx_); }

    AsnCtx *ctx() { return &ctx_; }

    // The text written, or "error N".
    std::string Encode(const AsnDesc *desc, const void *value, size_t capacity = 4096)
    {
        out_.assign(capacity + 1, '#');
        buf_ = AsnBuf{ out_.data(), static_cast<uint32_t>(capacity), 0 };
        AsnInit(&ctx_, &buf_);
        int64_t n = AsnEncode(desc, const_cast<void *>(value), &ctx_);
        if (n < 0) {
            return "error " + std::to_string(-n);
        }
        return std::string(reinterpret_cast<const char *>(out_.data()), static_cast<size_t>(n));
    }

    // The text the last Encode left in the buffer, successful or not.
    std::string Written() const
    {
        return std::string(reinterpret_cast<const char *>(out_.data()), buf_.position);
    }

    // Bytes consumed, or minus the error code. The text is copied into a
    // buffer of exactly its size.
    int64_t Decode(const std::string &text, const AsnDesc *desc, void *value)
    {
        in_.assign(text.begin(), text.end());
        in_.push_back(0);  // a valid data pointer even for empty text
        buf_ = AsnBuf{ in_.data(), static_cast<uint32_t>(text.size()), 0 };
        AsnInit(&ctx_, &buf_);
        return AsnDecode(desc, value, &ctx_);
    }

private:
    AsnCtx ctx_;
    AsnBuf buf_{};
    std::vector<uint8_t> out_;
    std::vector<uint8_t> in_;
};
