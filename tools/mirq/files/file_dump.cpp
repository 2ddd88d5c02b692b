#include "files/file_dump.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

#include "files/byte_reader.h"
#include "files/file_bodies.h"
#include "files/records.h"
#include "files/scalar_format.h"

namespace mirq_tool {
namespace {

constexpr size_t kLongestMagic = 20;  // code units the engine's magic table holds

const char* PreviewFormat(std::span<const uint8_t> picture) {
  auto startsWith = [&](std::string_view signature) {
    return picture.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), picture.begin(),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
  };
  if (picture.empty()) return "none";
  if (startsWith("\x89PNG\r\n\x1a\n")) return "PNG";
  if (startsWith("GIF87a") || startsWith("GIF89a")) return "GIF";
  if (startsWith("BM")) return "BMP";
  return "unknown";
}

// What a file that is no library file is, when its first bytes tell.
const char* ForeignKind(std::span<const uint8_t> bytes) {
  static const struct {
    std::string_view signature;
    const char* kind;
  } kKinds[] = {
      {"\x89PNG\r\n\x1a\n", "a PNG picture"}, {"GIF8", "a GIF picture"},     {"\xFF\xD8\xFF", "a JPEG picture"},
      {"BM", "a BMP picture"},                {"PK\x03\x04", "a ZIP archive"}, {"%PDF", "a PDF document"},
      {"\x7F" "ELF", "a program"},             {"RIFF", "a RIFF file (WAV or AVI)"},
  };
  for (const auto& known : kKinds)
    if (bytes.size() >= known.signature.size() &&
        std::equal(known.signature.begin(), known.signature.end(), bytes.begin(),
                   [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }))
      return known.kind;
  return nullptr;
}

// The file type and magic; throws unless they are a library file's pair.
const FileType& ReadFileKind(ByteReader& in, Node& header) {
  const int32_t number = in.i32("file type");
  const FileType* type = FindFileType(number);
  header.addEnum("file_type", number, type ? type->enumerator : nullptr);
  if (!type) throw FormatError("not a library file: file type " + std::to_string(number));
  const int32_t magicLength = in.i32("magic length");
  header.addInt("magic_length", magicLength);
  if (magicLength < 0 || static_cast<size_t>(magicLength) > kLongestMagic)
    throw FormatError("not a library file: magic length " + std::to_string(magicLength));
  in.count(magicLength, 2, "magic length");
  const std::string magic = Utf16ToUtf8(in.bytes(static_cast<size_t>(magicLength) * 2, "magic"));
  header.addText("magic", magic);
  if (magic != type->magic)
    // Quoted with its control characters escaped: the magic is the file's, not the terminal's.
    throw FormatError("not a library file: magic " + Quote(magic) + " does not belong to " + type->enumerator);
  return *type;
}

void ReadBody(const FileType& type, ByteReader& in, Node& body) {
  switch (type.number) {
    case kEffectFile: ReadEffectBody(in, body); break;
    case kObjectFile: ReadObjectBody(in, body); break;
    case kMaterialFile: ReadMaterialBody(in, body); break;
    case kPathFile: ReadPathBody(in, body); break;
    case kLightFile: ReadLightBody(in, body); break;
    case kMediaFile: ReadMediaBody(in, body); break;
    case kFontFile: ReadFontBody(in, body); break;
  }
}

void Dump(ByteReader& in, Node& document) {
  Node& header = document.group("header");
  const FileType& type = ReadFileKind(in, header);
  // Object files have no data length; the others count from here to the end of their content.
  std::optional<ByteReader::Bounded> content;
  if (type.number != kObjectFile) {
    const uint32_t dataLength = in.u32("data length");
    header.addInt("data_length", dataLength);
    content.emplace(in, dataLength, "content given by the data length");
  }
  const int32_t previewLength = in.i32("preview length");
  header.addInt("preview_length", previewLength);
  std::span<const uint8_t> preview = in.bytes(in.count(previewLength, 1, "preview length"), "preview");
  header.addText("preview_format", PreviewFormat(preview));
  if (type.number != kFontFile) ReadString(in, header, "identifier");

  Node& body = document.group("body");
  ReadBody(type, in, body);
  if (in.remaining() != 0) {
    body.addInt("unparsed_bytes", static_cast<int64_t>(in.remaining()));
    in.skip(in.remaining(), "content");
  }
  content.reset();
  if (in.remaining() != 0)
    document.addInt(type.number == kEffectFile ? "embedded_bytes" : "trailing_bytes",
                    static_cast<int64_t>(in.remaining()));
}

// Reads the file, or its first `limit` bytes.
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes, std::string& error,
              uintmax_t limit = UINTMAX_MAX) {
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    error = std::filesystem::exists(path, code) ? "not a regular file" : "no such file";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  const uintmax_t size = std::filesystem::file_size(path, code);
  if (!file || code) {
    error = "cannot open";
    return false;
  }
  bytes.resize(static_cast<size_t>(std::min(size, limit)));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read";
    return false;
  }
  return true;
}

}  // namespace

std::string DumpImage(std::span<const uint8_t> bytes, Node& document) {
  if (const char* kind = ForeignKind(bytes)) return std::string(kind) + ", not a library file";
  ByteReader in(bytes);
  try {
    Dump(in, document);
  } catch (const FormatError& error) {
    return error.what();
  }
  return "";
}

std::string DumpFile(const std::filesystem::path& path, Node& document) {
  document.addText("file", path.string());
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFile(path, bytes, error)) return path.string() + ": " + error;
  error = DumpImage(bytes, document);
  return error.empty() ? error : path.string() + ": " + error;
}

const FileType* ReadFileType(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFile(path, bytes, error, 8 + 2 * kLongestMagic)) return nullptr;
  ByteReader in(bytes);
  Node header;
  try {
    return &ReadFileKind(in, header);
  } catch (const FormatError&) {
    return nullptr;
  }
}

}  // namespace mirq_tool
