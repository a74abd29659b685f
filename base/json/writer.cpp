#include "base/json/writer.h"

#include <charconv>
#include <cstring>

#include "base/float_text.h"
#include "base/utf8.h"

namespace base::json {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Bytes below 0x80 that a string copies unchanged.
constexpr bool IsSafe(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && c != '<' && c != '>' && c != '&';
}

}  // namespace

Writer::Writer(std::size_t capacity, Layout layout) : layout_(layout) { Reserve(capacity); }

void Writer::Reset() {
  size_ = 0;
  depth_ = 0;
  error_.reset();
}

Result<std::string_view> Writer::Finish() const {
  if (error_) return std::unexpected(*error_);
  return Bytes();
}

void Writer::Reserve(std::size_t n) {
  if (n <= capacity_) return;
  auto bigger = std::make_unique<char[]>(n);
  if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = n;
}

void Writer::ReserveTwiceLength() {
  if (size_ <= capacity_ / 2) return;
  auto bigger = std::make_unique<char[]>(2 * size_);
  std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = 2 * size_;
}

void Writer::ReserveKeys(int depth, std::size_t text_keys, std::size_t number_keys) {
  TextKeys(depth).reserve(text_keys);
  NumberKeys(depth).reserve(number_keys);
}

void Writer::Grow(std::size_t extra) {
  std::size_t need = size_ + extra;
  std::size_t next = capacity_ < 64 ? 64 : capacity_;
  while (next < need) next *= 2;
  Reserve(next);
}

void Writer::Append(std::string_view bytes) {
  if (capacity_ - size_ < bytes.size()) Grow(bytes.size());
  std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void Writer::Append(char c) {
  if (size_ == capacity_) Grow(1);
  data_[size_++] = c;
}

void Writer::Newline(int indent) {
  if (layout_ == Layout::Compact) return;
  Append('\n');
  for (int i = 0; i < indent; ++i) Append(std::string_view("  "));
}

void Writer::Fail(Error error) {
  if (!error_) error_ = std::move(error);
}

// Inside an array every value starts its own line; inside an object Key has
// already placed it.
void Writer::BeforeValue() {
  if (depth_ == 0 || depth_ > kMaxDepth || !is_array_[depth_ - 1]) return;
  if (has_items_[depth_ - 1]) Append(',');
  has_items_[depth_ - 1] = true;
  Newline(depth_);
}

void Writer::Open(char bracket, bool is_array) {
  BeforeValue();
  Append(bracket);
  if (depth_ >= kMaxDepth) {
    Fail(Error("json: nesting deeper than 32 levels"));
  } else {
    is_array_[depth_] = is_array;
    has_items_[depth_] = false;
  }
  ++depth_;
}

void Writer::Close(char bracket) {
  if (depth_ == 0) {
    Fail(Error("json: closing bracket without an open one"));
    return;
  }
  --depth_;
  if (depth_ < kMaxDepth && has_items_[depth_]) Newline(depth_);
  Append(bracket);
}

void Writer::BeginObject() { Open('{', false); }
void Writer::EndObject() { Close('}'); }
void Writer::BeginArray() { Open('[', true); }
void Writer::EndArray() { Close(']'); }

void Writer::Key(std::string_view literal) {
  if (depth_ > 0 && depth_ <= kMaxDepth) {
    if (has_items_[depth_ - 1]) Append(',');
    has_items_[depth_ - 1] = true;
  }
  Newline(depth_);
  Append('"');
  Append(literal);
  Append(layout_ == Layout::Compact ? std::string_view("\":") : std::string_view("\": "));
}

void Writer::MapKey(std::string_view text) {
  if (depth_ > 0 && depth_ <= kMaxDepth) {
    if (has_items_[depth_ - 1]) Append(',');
    has_items_[depth_ - 1] = true;
  }
  Newline(depth_);
  String(text);
  Append(layout_ == Layout::Compact ? std::string_view(":") : std::string_view(": "));
}

void Writer::Null() {
  BeforeValue();
  Append(std::string_view("null"));
}

void Writer::Bool(bool v) {
  BeforeValue();
  Append(v ? std::string_view("true") : std::string_view("false"));
}

void Writer::Int(std::int64_t v) {
  BeforeValue();
  char text[24];
  auto end = std::to_chars(text, text + sizeof text, v).ptr;
  Append(std::string_view(text, end - text));
}

void Writer::Uint(std::uint64_t v) {
  BeforeValue();
  char text[24];
  auto end = std::to_chars(text, text + sizeof text, v).ptr;
  Append(std::string_view(text, end - text));
}

void Writer::Float(double v) {
  BeforeValue();
  char text[kMaxFloatText];
  if (v != v || v - v != 0) {
    std::size_t n = FormatFloatTo(v, FloatFormat::kGeneral, text);
    Fail(Error("json: unsupported value: " + std::string(text, n)));
    return;
  }
  // Plain digits between 1e-6 and 1e21, the exponent form outside, as
  // JavaScript and the other JSON writers print numbers.
  double a = v < 0 ? -v : v;
  bool exponent = a != 0 && (a < 1e-6 || a >= 1e21);
  std::size_t n = FormatFloatTo(v, exponent ? FloatFormat::kExponent : FloatFormat::kFixed, text);
  // "1e-07" is written "1e-7".
  if (exponent && n >= 4 && text[n - 4] == 'e' && text[n - 3] == '-' && text[n - 2] == '0') {
    text[n - 2] = text[n - 1];
    --n;
  }
  Append(std::string_view(text, n));
}

void Writer::String(std::string_view s) {
  BeforeValue();
  Append('"');
  std::size_t run = 0;  // start of the bytes not yet copied
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (IsSafe(c)) {
        ++i;
        continue;
      }
      Append(s.substr(run, i - run));
      switch (c) {
        case '"': Append(std::string_view("\\\"")); break;
        case '\\': Append(std::string_view("\\\\")); break;
        case '\b': Append(std::string_view("\\b")); break;
        case '\t': Append(std::string_view("\\t")); break;
        case '\n': Append(std::string_view("\\n")); break;
        case '\f': Append(std::string_view("\\f")); break;
        case '\r': Append(std::string_view("\\r")); break;
        default: {
          const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
          Append(std::string_view(esc, 6));
        }
      }
      run = ++i;
      continue;
    }
    DecodedRune r = DecodeRune(s.substr(i));
    if (r.rune == kRuneError && r.width == 1) {
      Append(s.substr(run, i - run));
      Append(std::string_view("\\ufffd"));
      run = ++i;
      continue;
    }
    if (r.rune == U'\u2028' || r.rune == U'\u2029') {
      // Line and paragraph separators end lines in JavaScript.
      Append(s.substr(run, i - run));
      Append(r.rune == U'\u2028' ? std::string_view("\\u2028") : std::string_view("\\u2029"));
      i += r.width;
      run = i;
      continue;
    }
    i += r.width;
  }
  Append(s.substr(run));
  Append('"');
}

}  // namespace base::json
