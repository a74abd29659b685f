// The game's one JSON writer: the exact bytes of the profile and settings
// files, of the content hash and of tool answers. Indented documents (the
// files) put each member on its own line, two spaces a level, no line feed
// after the last closing bracket; compact ones (tool answers) have no white
// space at all; strings are escaped HTML-safe; numbers are the
// shortest text that reads back as the same value. Once its buffer and key
// lists have grown to the size of the documents it writes, it allocates
// nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace base::json {

// One key of an integer-keyed map, as written: its decimal text. The entry
// points back at the map's element so the value is written without a lookup.
struct NumberKey {
  std::array<char, 24> text;
  std::uint8_t length;
  const void* entry;

  std::string_view Text() const { return {text.data(), length}; }
};

// One key of a text-keyed map.
struct TextKey {
  std::string_view text;
  const void* entry;
};

enum class Layout { Indented, Compact };

class Writer {
 public:
  // Nesting limit of one document; deeper values fail the write.
  static constexpr int kMaxDepth = 32;

  explicit Writer(std::size_t capacity = 0, Layout layout = Layout::Indented);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Starts a new document: no bytes, no error, depth 0. Capacity is kept.
  void Reset();

  // The document's bytes, or the first failure of this document. The view
  // stays valid until the next Reset or write.
  Result<std::string_view> Finish() const;

  std::string_view Bytes() const { return {data_.get(), size_}; }
  std::size_t Capacity() const { return capacity_; }
  // Number of open objects and arrays: the depth of the next value.
  int Depth() const { return depth_; }
  bool Failed() const { return error_.has_value(); }

  // Warm-up after a document was written: when it filled more than half the
  // buffer, the buffer is replaced by one of exactly twice its length.
  void ReserveTwiceLength();
  // Grows the buffer to hold at least n bytes.
  void Reserve(std::size_t n);

  // Scalars. Float fails the document on NaN and infinities with
  // "json: unsupported value: NaN" ("+Inf", "-Inf") and writes nothing.
  void Null();
  void Bool(bool v);
  void Int(std::int64_t v);
  void Uint(std::uint64_t v);
  void Float(double v);
  void String(std::string_view text);

  // Containers. Key writes a record member's key, which must need no
  // escapes (record keys are fixed lower-case names); map keys go through
  // MapKey. Every value inside an array is placed on its own line.
  void BeginObject();
  void Key(std::string_view literal);
  void MapKey(std::string_view text);
  void EndObject();
  void BeginArray();
  void EndArray();

  // Records a failure of this document unless one is recorded already.
  void Fail(Error error);

  // Key scratch of the map written at a depth, reused from document to
  // document (see bind.h). Reserve ahead to keep the first writes free of
  // allocation.
  std::vector<TextKey>& TextKeys(int depth) { return text_keys_[Clamp(depth)]; }
  std::vector<NumberKey>& NumberKeys(int depth) { return number_keys_[Clamp(depth)]; }
  void ReserveKeys(int depth, std::size_t text_keys, std::size_t number_keys);

 private:
  static int Clamp(int depth) { return depth < 0 ? 0 : depth >= kMaxDepth ? kMaxDepth - 1 : depth; }
  void BeforeValue();
  void Open(char bracket, bool is_array);
  void Close(char bracket);
  void Newline(int indent);
  void Append(std::string_view bytes);
  void Append(char c);
  void Grow(std::size_t extra);

  Layout layout_;
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;

  int depth_ = 0;
  // Per open container: whether it is an array, and whether it has an item.
  std::array<bool, kMaxDepth> is_array_{};
  std::array<bool, kMaxDepth> has_items_{};
  std::optional<Error> error_;

  std::array<std::vector<TextKey>, kMaxDepth> text_keys_;
  std::array<std::vector<NumberKey>, kMaxDepth> number_keys_;
};

}  // namespace base::json
