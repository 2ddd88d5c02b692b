// The default file list: read as the engine reads it at start-up, then asked by the members a
// host calls, which read (and for the view number write) the file in the application folder.
#include <filesystem>

#include "fuzz_host.h"
#include "library/default_file_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CMirqInf& engine = mirq_fuzz::Engine();
  static const bool inInputFolder =
      MirqSetApplicationFolder(std::filesystem::path(mirq_fuzz::InputFolder()).wstring().c_str()) == S_OK;
  if (!inInputFolder) return 0;
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "DefaultFileList.xml");
  mirq::DefaultFileList list;
  list.Read(path);
  for (const auto& record : list.files())
    for (const std::wstring& file : record.paths) list.IsDefaultFile(file.c_str(), static_cast<FILE_TYPE>(record.type));
  for (const auto& record : list.folders())
    for (const std::wstring& folder : record.paths)
      list.IsDefaultFolder(folder.c_str(), static_cast<FILE_TYPE>(record.type));
  unsigned long view = 0;
  if (engine.GetViewNum(view) == S_OK) engine.SetViewNum(view + 1);
  engine.IsUseID(engine.GetNotUseID(), 1);
  return 0;
}
