#include "gallery_page.h"

#include <cstring>

namespace mirq_tool {
namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t a = bytes[i], b = i + 1 < bytes.size() ? bytes[i + 1] : 0, c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const uint32_t triple = a << 16 | b << 8 | c;
    out += digits[triple >> 18 & 63];
    out += digits[triple >> 12 & 63];
    out += i + 1 < bytes.size() ? digits[triple >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? digits[triple & 63] : '=';
  }
  return out;
}

const char* MimeOf(const std::vector<uint8_t>& bytes) {
  if (bytes.size() >= 6 && std::memcmp(bytes.data(), "GIF8", 4) == 0) return "image/gif";
  return "image/png";
}

constexpr const char* kStyle = R"(
body{font-family:sans-serif;margin:1.5em;background:#1e1f24;color:#ddd}
h1{font-weight:normal}h2{border-bottom:1px solid #555;padding-bottom:.2em}h3{color:#aaa;font-weight:normal}
#search{font-size:1em;padding:.4em;width:20em;margin-bottom:1em}.where{color:#888;margin-top:-.5em}
.hidden{display:none}
.files{display:flex;flex-wrap:wrap;gap:1em}
figure{margin:0;width:170px;background:#2a2c33;padding:.5em;border-radius:4px}
figure img{width:160px;height:auto;image-rendering:auto;background:#000;display:block}
figure .none{width:160px;height:120px;display:flex;align-items:center;justify-content:center;background:#000;color:#666}
figcaption{font-size:.85em;margin-top:.4em}figcaption b{display:block;color:#fff}
figcaption small{display:block;color:#999}
#decoded{display:none}
)";

// The search matches name, kind, category and description; a folder or category with nothing
// left to show hides its heading. "#search=words" in the address searches on opening.
constexpr const char* kScript = R"(
const box=document.getElementById('search');
function search(){const q=box.value.trim().toLowerCase();
for(const f of document.querySelectorAll('figure'))f.classList.toggle('hidden',!f.dataset.search.includes(q));
for(const d of document.querySelectorAll('.folder'))d.classList.toggle('hidden',!d.querySelector('figure:not(.hidden)'));
for(const s of document.querySelectorAll('section'))s.classList.toggle('hidden',!s.querySelector('.folder:not(.hidden)'));}
box.addEventListener('input',search);
const asked=new URLSearchParams(location.hash.slice(1)).get('search');
if(asked!==null){box.value=asked;search();}
window.addEventListener('load',()=>{document.getElementById('decoded').textContent=
[...document.images].map(i=>i.naturalWidth+'×'+i.naturalHeight).join(' ');});
)";

std::string Lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

void AppendFile(std::string& page, const GalleryFile& file) {
  const std::string words = Lowered(file.name + " " + file.kind + " " + file.category + " " + file.description);
  page += "<figure data-name=\"" + Escaped(file.name) + "\" data-search=\"" + Escaped(words) + "\">";
  if (file.preview.empty())
    page += "<div class=\"none\">no preview</div>";
  else
    page += "<img alt=\"" + Escaped(file.name) + "\" src=\"data:" + MimeOf(file.preview) + ";base64," +
            Base64(file.preview) + "\">";
  page += "<figcaption><b>" + Escaped(file.name) + "</b><small>" + Escaped(file.kind) + "</small>";
  if (!file.category.empty()) page += "<small>" + Escaped(file.category) + "</small>";
  if (!file.description.empty()) page += "<small>" + Escaped(file.description) + "</small>";
  page += "</figcaption></figure>\n";
}

}  // namespace

std::string GalleryPage(const std::string& title, const std::string& where,
                        const std::vector<GalleryCategory>& categories) {
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escaped(title) +
                     "</title><style>" + kStyle + "</style></head><body>\n<h1>" + Escaped(title) +
                     "</h1>\n<p class=\"where\">" + Escaped(where) +
                     "</p>\n<input id=\"search\" type=\"search\" placeholder=\"Search names, categories and "
                     "descriptions\">\n";
  for (const GalleryCategory& category : categories) {
    page += "<section><h2>" + Escaped(category.name) + "</h2>\n";
    for (const GalleryFolder& folder : category.folders) {
      page += "<div class=\"folder\"><h3>" + Escaped(folder.name) + "</h3><div class=\"files\">\n";
      for (const GalleryFile& file : folder.files) AppendFile(page, file);
      page += "</div></div>\n";
    }
    page += "</section>\n";
  }
  page += "<pre id=\"decoded\"></pre>\n<script>" + std::string(kScript) + "</script></body></html>\n";
  return page;
}

}  // namespace mirq_tool
