#include "engine/internal/graphicsdriver/opengl/program_cache_codec.h"

#include <string_view>

namespace engine::opengl {

void AppendUint(std::vector<uint8_t>& out, uint64_t v) {
  if (v < 128) {
    out.push_back(static_cast<uint8_t>(v));
    return;
  }
  int n = 0;
  for (uint64_t x = v; x != 0; x >>= 8) ++n;
  out.push_back(static_cast<uint8_t>(-n));
  for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void AppendInt(std::vector<uint8_t>& out, int64_t v) {
  const uint64_t u = v >= 0 ? static_cast<uint64_t>(v) << 1 : ((static_cast<uint64_t>(-(v + 1))) << 1) | 1;
  AppendUint(out, u);
}

namespace {

constexpr int64_t kMapTypeID = 65;
constexpr int64_t kKeyTypeID = 66;
constexpr int64_t kEntryTypeID = 67;
// Built-in type identifiers of the stream.
constexpr int64_t kUintTypeID = 3;
constexpr int64_t kBytesTypeID = 5;

enum TypeKind : uint64_t { kKindMap = 1, kKindArray = 2, kKindStruct = 3 };

void AppendString(std::vector<uint8_t>& out, std::string_view s) {
  AppendUint(out, s.size());
  out.insert(out.end(), s.begin(), s.end());
}

void AppendMessage(std::vector<uint8_t>& out, const std::vector<uint8_t>& body) {
  AppendUint(out, body.size());
  out.insert(out.end(), body.begin(), body.end());
}

// The three type definitions, in the order the writer meets them.
std::vector<uint8_t> TypeDefinitions() {
  std::vector<uint8_t> out, m;
  AppendInt(m, -kMapTypeID);
  AppendUint(m, kKindMap);
  AppendInt(m, kKeyTypeID);
  AppendInt(m, kEntryTypeID);
  AppendMessage(out, m);
  m.clear();
  AppendInt(m, -kKeyTypeID);
  AppendUint(m, kKindArray);
  AppendInt(m, kUintTypeID);
  AppendUint(m, 16);
  AppendMessage(out, m);
  m.clear();
  AppendInt(m, -kEntryTypeID);
  AppendUint(m, kKindStruct);
  AppendString(m, "programCacheEntry");
  AppendUint(m, 2);
  AppendString(m, "BinaryFormat");
  AppendInt(m, kUintTypeID);
  AppendString(m, "Binary");
  AppendInt(m, kBytesTypeID);
  AppendMessage(out, m);
  return out;
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> b) : b_(b) {}
  bool done() const { return pos_ == b_.size(); }
  size_t left() const { return b_.size() - pos_; }

  base::Result<uint64_t> Uint() {
    if (pos_ >= b_.size()) return base::Fail("unexpected end of data");
    const uint8_t first = b_[pos_++];
    if (first < 128) return first;
    const int n = static_cast<uint8_t>(-static_cast<int8_t>(first));
    if (n > 8) return base::Failf("invalid unsigned integer length {}", n);
    if (left() < static_cast<size_t>(n)) return base::Fail("unexpected end of data");
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b_[pos_++];
    return v;
  }
  base::Result<int64_t> Int() {
    auto u = Uint();
    if (!u) return std::unexpected(u.error());
    return (*u & 1) ? -static_cast<int64_t>(*u >> 1) - 1 : static_cast<int64_t>(*u >> 1);
  }
  base::Result<std::span<const uint8_t>> Bytes(uint64_t n) {
    if (n > left()) return base::Fail("unexpected end of data");
    std::span<const uint8_t> out = b_.subspan(pos_, n);
    pos_ += n;
    return out;
  }

 private:
  std::span<const uint8_t> b_;
  size_t pos_ = 0;
};

#define LQ_TRY(var, expr)                                     \
  auto var = (expr);                                          \
  if (!var) return std::unexpected(var.error())

base::Result<programCacheEntry> ReadEntry(Reader& r) {
  programCacheEntry e;
  int64_t field = -1;
  for (;;) {
    LQ_TRY(delta, r.Uint());
    if (*delta == 0) return e;
    if (*delta > 2) return base::Failf("invalid field delta {}", *delta);
    field += static_cast<int64_t>(*delta);
    if (field == 0) {
      LQ_TRY(format, r.Uint());
      if (*format > UINT32_MAX) return base::Failf("binary format {} out of range", *format);
      e.BinaryFormat = static_cast<uint32_t>(*format);
    } else if (field == 1) {
      LQ_TRY(len, r.Uint());
      LQ_TRY(bytes, r.Bytes(*len));
      e.Binary.assign(bytes->begin(), bytes->end());
    } else {
      return base::Failf("invalid field number {}", field);
    }
  }
}

}  // namespace

std::vector<uint8_t> EncodeProgramCache(const ProgramCacheMap& entries) {
  std::vector<uint8_t> out = TypeDefinitions();
  std::vector<uint8_t> v;
  AppendInt(v, kMapTypeID);
  v.push_back(0);
  AppendUint(v, entries.size());
  for (const auto& [hash, entry] : entries) {
    AppendUint(v, hash.size());
    for (uint8_t b : hash) AppendUint(v, b);
    int64_t last = -1;
    if (entry.BinaryFormat != 0) {
      AppendUint(v, static_cast<uint64_t>(0 - last));
      AppendUint(v, entry.BinaryFormat);
      last = 0;
    }
    if (!entry.Binary.empty()) {
      AppendUint(v, static_cast<uint64_t>(1 - last));
      AppendUint(v, entry.Binary.size());
      v.insert(v.end(), entry.Binary.begin(), entry.Binary.end());
    }
    v.push_back(0);
  }
  AppendMessage(out, v);
  return out;
}

base::Result<ProgramCacheMap> DecodeProgramCache(std::span<const uint8_t> bytes) {
  const std::vector<uint8_t> types = TypeDefinitions();
  if (bytes.size() < types.size() || !std::equal(types.begin(), types.end(), bytes.begin())) {
    return base::Fail("unexpected type definitions");
  }
  Reader r(bytes.subspan(types.size()));
  LQ_TRY(length, r.Uint());
  if (*length != r.left()) return base::Failf("value message of {} bytes in {} remaining", *length, r.left());
  LQ_TRY(id, r.Int());
  if (*id != kMapTypeID) return base::Failf("unexpected value type {}", *id);
  LQ_TRY(zero, r.Uint());
  if (*zero != 0) return base::Fail("malformed value header");
  LQ_TRY(count, r.Uint());
  // Every entry takes at least 18 bytes: no count beyond that fits.
  if (*count > r.left() / 18) return base::Failf("entry count {} exceeds the data", *count);
  ProgramCacheMap entries;
  for (uint64_t i = 0; i < *count; ++i) {
    LQ_TRY(keyLen, r.Uint());
    if (*keyLen != 16) return base::Failf("key of {} bytes", *keyLen);
    SourceHash hash{};
    for (uint8_t& b : hash) {
      LQ_TRY(v, r.Uint());
      if (*v > 255) return base::Failf("key byte {} out of range", *v);
      b = static_cast<uint8_t>(*v);
    }
    LQ_TRY(entry, ReadEntry(r));
    entries[hash] = std::move(*entry);
  }
  if (!r.done()) return base::Fail("trailing data");
  return entries;
}

}  // namespace engine::opengl
