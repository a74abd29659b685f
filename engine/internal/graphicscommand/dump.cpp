// Writing command-layer images to PNG files for debugging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/internal/graphicscommand/image.h"

namespace engine::graphicscommand {
namespace {

base::Error ErrnoError(std::string_view op, std::string_view path, int err) {
  return base::Error(fmt::format("{} {}: {}", op, path, std::strerror(err)));
}

// A file written through a 4096-byte buffer; closed on destruction.
class BufferedFile {
 public:
  ~BufferedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  base::Status Create(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) return std::unexpected(ErrnoError("open", path, errno));
    path_ = path;
    return {};
  }
  void Write(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (n > 0 && !failed_) {
      size_t room = sizeof buf_ - len_;
      size_t k = n < room ? n : room;
      std::memcpy(buf_ + len_, p, k);
      len_ += k;
      p += k;
      n -= k;
      if (len_ == sizeof buf_) FlushBuffer();
    }
  }
  base::Status Flush() {
    FlushBuffer();
    if (failed_) return std::unexpected(ErrnoError("write", path_, errno_));
    return {};
  }

 private:
  void FlushBuffer() {
    size_t off = 0;
    while (off < len_ && !failed_) {
      ssize_t w = ::write(fd_, buf_ + off, len_ - off);
      if (w < 0) {
        if (errno == EINTR) continue;
        failed_ = true;
        errno_ = errno;
        return;
      }
      off += static_cast<size_t>(w);
    }
    len_ = 0;
  }

  int fd_ = -1;
  std::string path_;
  unsigned char buf_[4096];
  size_t len_ = 0;
  bool failed_ = false;
  int errno_ = 0;
};

std::string dumpName(std::string_view path, int64_t id) {
  std::string out;
  for (char c : path) {
    if (c == '*') {
      out += std::to_string(id);
    } else {
      out += c;
    }
  }
  return out;
}

base::Status dumpTo(Image& img, BufferedFile& w, gd::Graphics* graphics, bool blackbg, image::Rectangle rect) {
  if (img.screen()) return base::Fail("graphicscommand: a screen image cannot be dumped");
  const int64_t width = img.width(), height = img.height();
  std::vector<uint8_t> pix(static_cast<size_t>(4 * width * height));
  gd::PixelsArgs args[] = {{pix, image::Rect(0, 0, width, height)}};
  if (auto s = img.ReadPixels(graphics, args); !s) return s;
  if (blackbg) {
    for (size_t i = 3; i < pix.size(); i += 4) pix[i] = 0xff;
  }
  const image::Rectangle r = rect.Intersect(image::Rect(0, 0, width, height));
  if (r.Empty()) return base::Fail("png: invalid format: invalid image size: 0x0");
  const uint8_t* start = pix.data() + (r.Min.Y * width + r.Min.X) * 4;
  auto sink = [](void* ctx, void* data, int size) {
    static_cast<BufferedFile*>(ctx)->Write(data, static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(sink, &w, static_cast<int>(r.Dx()), static_cast<int>(r.Dy()), 4, start,
                              static_cast<int>(4 * width))) {
    return base::Fail("png: encoding failed");
  }
  return {};
}

}  // namespace

base::Result<std::string> availableFilename(std::string_view name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  const bool has_ext = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  const std::string_view base = has_ext ? name.substr(0, dot) : name;
  const std::string_view ext = has_ext ? name.substr(dot) : std::string_view();
  std::string candidate(name);
  for (int64_t i = 1;; ++i) {
    struct stat st;
    if (::stat(candidate.c_str(), &st) != 0) {
      if (errno == ENOENT) return candidate;
      return std::unexpected(ErrnoError("stat", candidate, errno));
    }
    candidate = fmt::format("{}_{}{}", base, i, ext);
  }
}

base::Result<std::string> Image::Dump(gd::Graphics* graphics, std::string_view path, bool blackbg,
                                      image::Rectangle rect) {
  auto available = availableFilename(path);
  if (!available) return std::unexpected(available.error());
  const std::string name = dumpName(*available, id_);
  BufferedFile f;
  if (auto s = f.Create(name); !s) return std::unexpected(s.error());
  if (auto s = dumpTo(*this, f, graphics, blackbg, rect); !s) return std::unexpected(s.error());
  if (auto s = f.Flush(); !s) return std::unexpected(s.error());
  return name;
}

base::Result<std::string> DumpImages(std::span<Image* const> images, gd::Graphics* graphics,
                                     std::string_view dir) {
  auto available = availableFilename(dir);
  if (!available) return std::unexpected(available.error());
  const std::string& folder = *available;
  if (::mkdir(folder.c_str(), 0755) != 0) return std::unexpected(ErrnoError("mkdir", folder, errno));
  for (Image* img : images) {
    if (img->screen()) continue;
    const std::string name = folder + "/" + dumpName("*.png", img->id());
    BufferedFile f;
    if (auto s = f.Create(name); !s) return std::unexpected(s.error());
    if (auto s = dumpTo(*img, f, graphics, false, image::Rect(0, 0, img->width(), img->height())); !s) {
      return std::unexpected(s.error());
    }
    if (auto s = f.Flush(); !s) return std::unexpected(s.error());
  }
  return folder;
}

}  // namespace engine::graphicscommand
