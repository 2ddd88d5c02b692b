// CMirqInf: the engine as the host sees it.
//
// One instance lives in static storage for the life of the library; getMirq() returns it and
// the engine's own code reads the language and the viewport size from it. The handle forwards
// every call to its core, which owns the open effects, the GL device and the shared caches.
// The host never deletes what the engine hands out; an effect's interface stays valid until the
// effect is deleted.
// A host that draws with a GL context of its own on the same thread may keep it current between
// calls: the members that draw or hold GL objects make the engine's context current first, and
// leave it current.
#pragma once

#include "mirq/MirqLibrary.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqTypes.h"

class CMirqCore;
class CEffectInf;

class MIRQ_API CMirqInf {
 public:
  CMirqInf();
  ~CMirqInf();
  // Shares the core and copies the language; only one of the two handles may be destroyed.
  CMirqInf& operator=(const CMirqInf& other);
  CMirqInf(const CMirqInf&) = delete;

  // Creates the engine's GL device for an X11 window, or offscreen for window 0, and a first
  // empty effect. The device argument is not used. E_FAIL when no GL implementation can be
  // used; the members that need no device keep working.
  long Init(MirqWindow window, void* device, MIRQ_LANGUAGE_TYPE language);
  MIRQ_LANGUAGE_TYPE getLanguageType();
  // Releases every effect and every GL object.
  void DeleteMirq();
  // Resizes the back buffer (640 x 480 until called).
  long SetPixel(unsigned width, unsigned height);
  // Draws the current effect at a progress 0..100 in view 0 (the effect camera), 1
  // (perspective), 2 (side) or 3 (top), into the window, or offscreen for window 0.
  long Render(int view, int progress, MirqWindow window);
  // Render at any progress between 0 and 100, for frames between whole percents: every track
  // is evaluated there; E_FAIL for a progress outside 0..100 (or not a number).
  long RenderAt(int view, float progress, MirqWindow window);
  // Copies the last rendered frame: RGBA8, top row first, width x height, rows rowBytes apart.
  // Opaque (alpha 255) unless output alpha is on; then the colour is premultiplied by alpha.
  long ReadFrame(void* rgba, unsigned rowBytes);
  // Output alpha (1 on, 0 off, the default; kept across Init): view 0 is cleared to transparent
  // black and objects blend so that the frame holds premultiplied RGBA, ready to be laid over
  // any background as colour + background * (1 - alpha); the colour is what the opaque frame
  // over black shows. Off, frames are opaque. Changing it after Init remakes the back buffer
  // (the last frame is lost); E_FAIL, changing nothing, when that fails.
  long SetOutputAlpha(int on);
  // Samples per pixel of the frames drawn: 4 (the default, edges smoothed) or 1, about twice as
  // fast on a software rasteriser and as good for frames with no edge to smooth, such as wipes
  // between flat pictures. Kept across Init; after Init the back buffer is remade (the last
  // frame is lost). E_FAIL, changing nothing, for another number or when remaking fails.
  long SetSamples(int samples);

  // Live channels 1..10: what video materials of the channel show. SetChannelFrame replaces the
  // channel's signal picture with a host frame (RGBA8, top row first, rows rowBytes apart, at
  // least width * 4); a frame of the size before is written in place, allocating nothing.
  // E_FAIL, changing nothing, for a channel outside 1..10, a null frame, a size of 0 or over
  // the GL texture limit, short rows, or before Init. ClearChannelFrame returns to the signal
  // picture.
  long SetChannelFrame(int channel, const void* rgba, unsigned width, unsigned height, unsigned rowBytes);
  long ClearChannelFrame(int channel);
  // How the channel's later host frames meet the shape of the engine's frame when theirs
  // differs (an SD source in an HD programme): MIRQ_FIT_INSIDE (the default: nothing of the
  // picture is lost and nothing is distorted, as a mixer shows such a source), MIRQ_FIT_FILL
  // or MIRQ_FIT_STRETCH. Kept across Init. E_FAIL for a channel outside 1..10 or another fit.
  long SetChannelFit(int channel, int fit);

  // The effect list. The current effect is the one Render, SaveEffect and the metadata members
  // act on; it exists while 0 <= index < GetEffectNums().
  long NewProject();
  long SetRenderEffect(int index);
  CEffectInf* GetEffect();
  int GetEffectNums();
  long DelEffect(CEffectInf* effect);
  long ShutdownEffect();
  // Opens an effect file (a library path, or absolute) as a new effect at the end of the list;
  // the current effect stays. Select it with SetRenderEffect(GetEffectNums() - 1).
  long LoadEffect(const wchar_t* path);
  // Saves the current effect; embed copies the files it uses into the effect file.
  long SaveEffect(const wchar_t* path, int embed);

  // Writes an object file of a built-in shape: "plane" (sizeZ unused), "box" or "sphere",
  // centred on the origin, subdivided into columns x rows cells (per face for a box; around
  // and down for a sphere, at least 3 x 2), with one part whose texture is the picture at
  // texture (null or empty for none). The preview is drawn when the engine has a device.
  long MakeObjectFile(const wchar_t* shape, int columns, int rows, float sizeX, float sizeY, float sizeZ,
                      const wchar_t* texture, const wchar_t* path);

  // Imports the first mesh of a model file that Assimp reads (FBX, glTF, OBJ, COLLADA, ...; a
  // path as given, absolute or relative to the working folder) as an object file in folder
  // (a library folder): folder\NAME.ZRO for a model NAME.EXT, with its materials, its pictures
  // copied into "images" and, for a skinned model, 101 bone frames of its first animation.
  // E_FAIL when the model cannot be read; 0 otherwise, with no file when it holds no mesh.
  long LoadFBX(const wchar_t* fbxPath, const wchar_t* folder);

  // The preview picture stored in a library file; the host frees *picture with delete[].
  long LoadPicture(const wchar_t* path, void** picture, int& length);

  // The library catalogue, appended to list (which is not emptied first); E_FAIL, with the
  // records so far, when a category folder cannot be listed. Names are in name order.
  long GetCatalogueDataList(std::vector<_EffectFile>& list);
  // Lists the files of one user-folder record anew; a category record stays as it is.
  long UpdataAppointList(_EffectFile& record);

  // Library file operations. Paths are relative to the library root and must stay in it; new
  // names are plain names (no separator, no "..", no control character). newPath buffers hold
  // MIRQ_MAX_PATH characters.
  // A new folder "新建文件夹" (numbered when taken) inside parent.
  long AddZrFolder(const wchar_t* parent, wchar_t* newPath);
  // Renames a file (its extension kept) or a folder; newPath gets the new path, or the old one.
  long RenameZrFile(const wchar_t* path, const wchar_t* newName, bool isFolder, wchar_t* newPath);
  // Moves a file or folder to the desktop trash, from where it can be restored.
  long DeleteZrFile(const wchar_t* path);
  // Remembers a file or folder for PasteZrFile, which copies it into a folder any number of
  // times; a paste never overwrites: the copy is numbered, Curl(1).MIRQ. A refused copy
  // forgets the earlier one.
  long CopyZrFile(const wchar_t* path, FILE_TYPE type);
  FILE_TYPE GetZrCopyFileType();
  long PasteZrFile(const wchar_t* folder);
  // Imports a picture (a full path) as a media file in folder: the picture is copied to the
  // library's images folder unless a file of its name is there, and the media file gets its
  // 60 x 60 thumbnail.
  long LoadMedia(const wchar_t* picture, const wchar_t* folder);

  // Built-in library folders and files, from DefaultFileList.xml (1 or 0).
  int IsDefaultFile(const wchar_t* path, FILE_TYPE type);
  int IsDefaultFolder(const wchar_t* path, FILE_TYPE type);
  // The host's view number, kept in the same file.
  long GetViewNum(unsigned long& number);
  long SetViewNum(unsigned long number);
  // A candidate effect identifier, and whether an identifier is free (1) for the current effect.
  unsigned long GetNotUseID();
  int IsUseID(unsigned long id, int flag);

  // Navigation of the editor views: 1 perspective, 2 side, 3 top. Angles are radians.
  long RotateCamera(D3DXVECTOR2 angles);
  long MoveCamera(int view, D3DXVECTOR2 d);
  long SetOrthScale(int view, D3DXVECTOR2 d);
  long ResetCamera(int view);

  // Selects what lies under a click at x, y (0..1 of the client area, from the top left) in a
  // view at a progress, as that frame draws it: the nearest object, light or (views 1..3) the
  // camera. Returns the tree item the host gave the selected thing, or null when nothing is
  // hit (every selection cleared). Arguments out of range return null and change nothing.
  _TREEITEM* Choose(float x, float y, int view, int progress);

  unsigned GetWidth();
  unsigned GetHeight();

  // The current effect's metadata, as CEffectInf has it, without marking the project changed.
  long SetEffectType(const wchar_t* name);
  long GetEffectType(wchar_t* name);
  long SetEffectID(unsigned long id);
  long GetEffectID(unsigned long& id);
  long SetEffectName(const wchar_t* name);
  long GetEffectName(wchar_t* name);
  long SetEffectDescription(const wchar_t* description);
  long GetEffectDescription(wchar_t* description);
  long SetTimeSensitivity(int value);
  long GetTimeSensitivity(int& value);
  long SetSwapWhenOver(int value);
  long GetSwapWhenOver(int& value);
  long SetMoreThanTwoChannels(int value);
  long GetMoreThanTwoChannels(int& value);

 private:
  friend CMirqCore* MirqCoreOf(CMirqInf& engine);
  CMirqCore* core_;
  MIRQ_LANGUAGE_TYPE language_;
};

// The engine instance of this library.
MIRQ_API CMirqInf* getMirq();
