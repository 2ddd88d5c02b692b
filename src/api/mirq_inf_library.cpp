// The library members of the engine: the catalogue and the file operations of the host's
// library browser.
#include "mirq/CMirqInf.h"

#include "api/api_guard.h"
#include "engine/mirq_core.h"
#include "library/catalogue.h"

long CMirqInf::GetCatalogueDataList(std::vector<_EffectFile>& list) try {
  return mirq::AppendCatalogue(list, core_->language());
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::UpdataAppointList(_EffectFile& record) try {
  return mirq::RefreshFolderRecord(record);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::AddZrFolder(const wchar_t* parent, wchar_t* newPath) try {
  return core_->libraryFiles().AddFolder(parent, newPath);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::RenameZrFile(const wchar_t* path, const wchar_t* newName, bool isFolder, wchar_t* newPath) try {
  return core_->libraryFiles().Rename(path, newName, isFolder, newPath);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::DeleteZrFile(const wchar_t* path) try {
  return core_->libraryFiles().Delete(path);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::CopyZrFile(const wchar_t* path, FILE_TYPE type) try {
  return core_->libraryFiles().Copy(path, type);
} MIRQ_API_CATCH(E_FAIL)

FILE_TYPE CMirqInf::GetZrCopyFileType() try { return core_->libraryFiles().copyType(); } MIRQ_API_CATCH(FILE_GENERIC)

long CMirqInf::PasteZrFile(const wchar_t* folder) try {
  return core_->libraryFiles().Paste(folder);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::LoadMedia(const wchar_t* picture, const wchar_t* folder) try {
  return core_->libraryFiles().ImportPicture(picture, folder);
} MIRQ_API_CATCH(E_FAIL)
