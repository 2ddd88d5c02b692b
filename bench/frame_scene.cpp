// A reference scene in the effect's view at 1920 x 1080 with read-back, beside a hand-written
// GL drawing of the same scene (HandWrittenScene) and a bare full-screen textured quad drawn
// and read back on the same GL layer. Run with and without multisampling (argument 1 / 0), and
// with LP_NUM_THREADS=2 to see a two-core machine. On a shared machine times swing from run to
// run: compare medians of interleaved runs (--benchmark_repetitions=8
// --benchmark_enable_random_interleaving).
//
// The hand-written drawing takes the engine's programs, meshes, textures and light uniforms as
// the engine's warm frames left them, and per frame writes with plain GL calls what differs
// per object: matrices, material colours, camera, fade, texture and sampler (chosen by the same
// magnification test). Its frames are compared with the engine's (counter differing_bytes).
//
// The scene: a textured plane of 64 x 48 cells, ten mesh objects in a hierarchy, one light of
// each type and a camera moving on a keyed path. With the second argument 1 the plane also
// ripples and peels. WorkingCopy is what those two cost the CPU in each such frame: the
// plane's working copy refreshed, rippled, peeled and bounded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/device.h"
#include "gfx/embedded_shaders.h"
#include "gfx/fragment_library.h"
#include "gfx/gl_api.h"
#include "gfx/image_codec.h"
#include "gfx/texture.h"
#include "files/object_file_writer.h"
#include "mirq/mirq.h"
#include "platform/paths.h"
#include "render/frame_context.h"
#include "render/object_drawing.h"
#include "render/texture_footprint.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/mesh_data.h"
#include "scene/object_core.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

mirq::gfx::Image Checker(int size) {
  mirq::gfx::Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
      bool dark = ((x / 32) + (y / 32)) % 2;
      p[0] = dark ? 40 : 230, p[1] = dark ? 90 : 200, p[2] = dark ? 160 : 60, p[3] = 255;
    }
  return image;
}

struct SceneFolder {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "mirq-bench-scene";
  SceneFolder() {
    std::filesystem::create_directories(root);
    auto picture = mirq::gfx::EncodePng(Checker(512));
    std::FILE* f = std::fopen((root / "checker.png").c_str(), "wb");
    std::fwrite(picture.data(), 1, picture.size(), f);
    std::fclose(f);
    mirq::SetApplicationFolder(mirq::FromFsPath(root));
    mirq::ObjectFileContent plane;
    plane.parts.resize(1);
    plane.parts[0].texture = mirq::FromFsPath(root / "checker.png");
    plane.parts[0].vertices = mirq::PlaneVertices(64, 48, 8, 6);
    mirq::WriteObjectFile(L"plane.ZRO", plane);
    mirq::ObjectFileContent tile = plane;
    tile.parts[0].vertices = mirq::PlaneVertices(2, 2, 0.6f, 0.6f);
    tile.parts[0].material.Diffuse = {0.9f, 0.4f, 0.2f, 1};
    mirq::WriteObjectFile(L"tile.ZRO", tile);
  }
  ~SceneFolder() { std::filesystem::remove_all(root); }
};

void BuildScene(CEffectInf* effect, bool shapeEffects) {
  wchar_t plane[] = L"plane.ZRO", tile[] = L"tile.ZRO";
  CObjectInf* background = effect->CreateObject(plane, nullptr);
  background->SetMove({0, 0, 6}, 0);
  if (shapeEffects) {
    background->AddShapeFx(FX_RIPPLE);
    background->AddShapeFx(FX_PEEL);
  }
  CObjectInf* parent = nullptr;
  for (int i = 0; i < 10; ++i) {
    CObjectInf* object = effect->CreateObject(tile, parent);
    object->CreatePathFrame(0);
    object->SetMove({i == 0 ? -2.5f : 0.55f, 0.3f, -0.1f}, 0);
    object->SetRotate({0, 0, 20}, 100);
    parent = object;
  }
  for (LIGHT_TYPE type : {LIGHT_DIRECTIONAL, LIGHT_POINT, LIGHT_SPOT}) {
    CLightInf* light = effect->AddLight(nullptr);
    light->SetLightType(type);
    light->SetMove({0, 1, 2}, 0);
    light->SetAttenuation(5, 0);
  }
  CCameraInf* camera = effect->GetCamera();
  camera->CreatePathFrame(0);
  camera->SetMove({-1, 0.5f, -1}, 0);
  camera->SetMove({1, -0.5f, 0}, 100);
}

// Starts the engine on the reference scene; null without GL.
CMirqInf* StartScene(bool multisample, bool shapeEffects) {
  CMirqInf* engine = getMirq();
  engine->SetPixel(kWidth, kHeight);
  mirq::EngineCore().SetSamples(multisample ? 4 : 1);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) return nullptr;
  BuildScene(engine->GetEffect(), shapeEffects);
  return engine;
}

void StopScene(CMirqInf* engine) {
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
  mirq::EngineCore().SetSamples(4);
}

void SceneFrame(benchmark::State& state) {
  SceneFolder folder;
  CMirqInf* engine = StartScene(state.range(0) != 0, state.range(1) != 0);
  if (!engine) {
    state.SkipWithError("no GL device");
    return;
  }
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  int progress = 0;
  for (auto _ : state) {
    engine->Render(0, progress, 0);
    engine->ReadFrame(frame.data(), kWidth * 4);
    progress = (progress + 1) % 101;
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  StopScene(engine);
}

// What the hand-written drawing keeps of the scene: per object its program and uniform
// locations, per part its buffers and material, per progress the matrices.
struct HandLocations {
  GLint world, worldViewProjection, materialWorld, renderFace, alpha, cutOut, ambient, diffuse, specular, power,
      useTexture, progress, cameraPosition, lightCount;
  explicit HandLocations(GLuint program)
      : world(glGetUniformLocation(program, "g_mWorld")),
        worldViewProjection(glGetUniformLocation(program, "g_mWorldViewProjection")),
        materialWorld(glGetUniformLocation(program, "g_materialWorld")),
        renderFace(glGetUniformLocation(program, "render_face")),
        alpha(glGetUniformLocation(program, "mAlpha")),
        cutOut(glGetUniformLocation(program, "g_CutOut")),
        ambient(glGetUniformLocation(program, "g_MaterialAmbientColor")),
        diffuse(glGetUniformLocation(program, "g_MaterialDiffuseColor")),
        specular(glGetUniformLocation(program, "g_MaterialSpecularColor")),
        power(glGetUniformLocation(program, "SpecularPower")),
        useTexture(glGetUniformLocation(program, "useTex")),
        progress(glGetUniformLocation(program, "PSProgress")),
        cameraPosition(glGetUniformLocation(program, "g_CameraPos")),
        lightCount(glGetUniformLocation(program, "g_NumLights")) {}
};

struct HandPart {
  const MeshPart* mesh;
  RENDER_FACE face;
  D3DXMATRIX materialWorld;
  D3DXVECTOR4 ambient, diffuse, specular, cutOut;
  float power;
  const mirq::gfx::Texture* texture;
  std::vector<bool> magnified;  // by progress
};

struct HandObject {
  GLuint program;
  GLint textureUnit;
  HandLocations at;
  std::vector<HandPart> parts;
  std::vector<D3DXMATRIX> world, worldViewProjection;  // by progress
  std::vector<float> alpha;
};

struct HandScene {
  std::vector<HandObject> objects;
  std::vector<D3DXVECTOR3> eye;  // by progress
  int lightCount = 0;
  GLuint magnifiedSampler = 0, minifiedSampler = 0;
};

D3DXVECTOR4 Vector(const _D3DCOLORVALUE& c) { return D3DXVECTOR4(c.r, c.g, c.b, c.a); }

// The engine's sampler of object textures, and the one it takes for a texture shown magnified.
GLuint MakeSampler(bool magnified) {
  GLuint s = 0;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, magnified ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float border[4] = {0, 0, 0, 0};
  glSamplerParameterfv(s, GL_TEXTURE_BORDER_COLOR, border);
  GLfloat most = 1;
  if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  if (!magnified && most > 1) glSamplerParameterf(s, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(most, 8.0f));
  return s;
}

// Renders every progress through the engine once and keeps what the hand-written loop needs.
bool CaptureScene(CMirqInf* engine, HandScene& scene) {
  CMirqCore& core = mirq::EngineCore();
  const auto& objects = core.CurrentEffect()->objects();
  // The first frame links each object's program for its lights.
  if (engine->Render(0, 0, 0) != S_OK) return false;
  for (const auto& object : objects) {
    if (object->isNull() || !object->program() || !object->mesh()) return false;
    const GLuint program = object->program()->glName();
    HandObject hand{program, object->program()->SamplerUnit("MeshTextureSampler"), HandLocations(program), {}, {}, {}, {}};
    for (int i = 0; i < object->materialCount(); ++i) {
      const CMaterialCore& m = *object->Material(i);
      const MeshMaterial& meshMaterial = object->mesh()->materials[static_cast<size_t>(i)];
      const D3DMATERIAL9 colours = m.hasMaterialFlag() ? m.currentMaterial() : meshMaterial.material;
      const _D3DCOLORVALUE ambient = m.hasMaterialFlag() ? m.currentMaterial().Emissive : meshMaterial.material.Ambient;
      const mirq::gfx::Texture* texture = m.hasTexturePathFlag() ? m.texture() : meshMaterial.texture.get();
      const CutOutBounds& b = m.cutOutBounds();
      hand.parts.push_back({&object->mesh()->parts[static_cast<size_t>(i)], m.renderFace, m.WorldMatrix(),
                            Vector(ambient), Vector(colours.Diffuse), Vector(colours.Specular),
                            D3DXVECTOR4(b.top, b.bottom, b.left, b.right), colours.Power, texture, {}});
    }
    scene.objects.push_back(std::move(hand));
  }
  for (int progress = 0; progress <= 100; ++progress) {
    if (engine->Render(0, progress, 0) != S_OK) return false;
    D3DXMATRIX inverseProjection, view;
    D3DXMatrixInverse(&inverseProjection, nullptr, &core.projection());
    scene.eye.push_back(objects.front()->cameraPosition);
    for (size_t i = 0; i < objects.size(); ++i) {
      const CObjectCore& object = *objects[i];
      HandObject& hand = scene.objects[i];
      hand.world.push_back(object.WorldMatrix());
      hand.worldViewProjection.push_back(object.WorldMatrix() * object.viewProjection);
      hand.alpha.push_back(object.currentAlpha());
      view = object.viewProjection * inverseProjection;
      for (HandPart& part : hand.parts) {
        const mirq::TextureOnScreen onScreen{object.WorldMatrix() * view, core.projection(), part.materialWorld,
                                             kWidth, kHeight,
                                             part.texture ? static_cast<float>(part.texture->width()) : 1,
                                             part.texture ? static_cast<float>(part.texture->height()) : 1};
        part.magnified.push_back(part.texture && mirq::ShowsTextureMagnified(part.mesh->plain, onScreen));
      }
    }
  }
  scene.lightCount = mirq::GatherLightShaderValues(*core.CurrentEffect(), 0).count;
  scene.magnifiedSampler = MakeSampler(true);
  scene.minifiedSampler = MakeSampler(false);
  return true;
}

void DrawHandWritten(mirq::gfx::Device& device, const HandScene& scene, int progress) {
  const auto p = static_cast<size_t>(progress);
  const float fade = mirq::FadeValue(static_cast<float>(progress) / 100.0f);
  device.Clear({.argb = 0x00000000});
  device.SetBlend(mirq::gfx::BlendMode::Alpha);
  device.SetDepthFunc(mirq::gfx::DepthFunc::Less);
  device.SetMultisample(true);
  const mirq::gfx::VertexLayout& layout = mirq::MeshVertexLayout();
  GLuint current = 0;
  for (const HandObject& object : scene.objects) {
    const HandLocations& at = object.at;
    if (object.program != current) {
      glUseProgram(object.program);
      current = object.program;
    }
    glUniformMatrix4fv(at.world, 1, GL_TRUE, &object.world[p]._11);
    glUniformMatrix4fv(at.worldViewProjection, 1, GL_TRUE, &object.worldViewProjection[p]._11);
    glUniform1f(at.progress, fade);
    glUniform3fv(at.cameraPosition, 1, &scene.eye[p].x);
    glUniform1i(at.lightCount, scene.lightCount);
    for (const HandPart& part : object.parts) {
      glUniformMatrix4fv(at.materialWorld, 1, GL_TRUE, &part.materialWorld._11);
      glUniform1f(at.alpha, object.alpha[p]);
      glUniform4fv(at.ambient, 1, &part.ambient.x);
      glUniform4fv(at.diffuse, 1, &part.diffuse.x);
      glUniform4fv(at.specular, 1, &part.specular.x);
      glUniform1f(at.power, part.power);
      glUniform1i(at.useTexture, part.texture ? 1 : 0);
      glUniform4fv(at.cutOut, 1, &part.cutOut.x);
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(object.textureUnit));
      glBindTexture(GL_TEXTURE_2D, part.texture ? part.texture->glName() : 0);
      glBindSampler(static_cast<GLuint>(object.textureUnit),
                    part.magnified[p] ? scene.magnifiedSampler : scene.minifiedSampler);
      glBindBuffer(GL_ARRAY_BUFFER, part.mesh->vertexBuffer->glName());
      for (int i = 0; i < layout.count; ++i) {
        const mirq::gfx::VertexAttribute& a = layout.attributes[static_cast<size_t>(i)];
        glVertexAttribPointer(static_cast<GLuint>(a.semantic),
                              static_cast<GLint>(mirq::gfx::AttributeBytes(a.format) / 4), GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(layout.stride), reinterpret_cast<const void*>(static_cast<size_t>(a.offset)));
      }
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part.mesh->indexBuffer->glName());
      const GLenum indexType = part.mesh->indexType == mirq::gfx::IndexType::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
      // Front faces, back faces or both, the back ones with their normals turned round.
      const bool front = part.face != RENDER_BACK, back = part.face != RENDER_FRONT;
      for (int sign : {1, -1}) {
        if ((sign == 1 && !front) || (sign == -1 && !back)) continue;
        device.SetCull(sign == 1 ? mirq::gfx::CullMode::CounterClockwise : mirq::gfx::CullMode::Clockwise);
        glUniform1i(at.renderFace, sign);
        glDrawElements(GL_TRIANGLES, part.mesh->vertexCount, indexType, nullptr);
      }
    }
  }
  device.SetCull(mirq::gfx::CullMode::CounterClockwise);
  device.SetMultisample(false);
  device.SetBlend(mirq::gfx::BlendMode::Opaque);
  std::string error;
  device.Present(0, &error);
}

void HandWrittenScene(benchmark::State& state) {
  SceneFolder folder;
  CMirqInf* engine = StartScene(state.range(0) != 0, false);
  HandScene scene;
  if (!engine || !CaptureScene(engine, scene)) {
    state.SkipWithError("no GL device or no scene");
    return;
  }
  mirq::gfx::Device& device = *mirq::EngineCore().device();
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4), engineFrame(frame.size());
  // The same frames as the engine's, byte for byte where the drawing is the same.
  size_t differing = 0;
  for (int progress : {0, 37, 100}) {
    engine->Render(0, progress, 0);
    engine->ReadFrame(engineFrame.data(), kWidth * 4);
    DrawHandWritten(device, scene, progress);
    device.ReadFrame(frame.data(), kWidth * 4, nullptr);
    for (size_t i = 0; i < frame.size(); ++i) differing += frame[i] != engineFrame[i];
  }
  int progress = 0;
  for (auto _ : state) {
    DrawHandWritten(device, scene, progress);
    device.ReadFrame(frame.data(), kWidth * 4, nullptr);
    progress = (progress + 1) % 101;
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["differing_bytes"] = static_cast<double>(differing);
  glUseProgram(0);
  device.SetProgram(nullptr);
  glDeleteSamplers(1, &scene.magnifiedSampler);
  glDeleteSamplers(1, &scene.minifiedSampler);
  StopScene(engine);
}

void WorkingCopy(benchmark::State& state) {
  SceneFolder folder;
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 48);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    state.SkipWithError("no GL device");
    return;
  }
  wchar_t plane[] = L"plane.ZRO";
  CObjectInf* object = engine->GetEffect()->CreateObject(plane, nullptr);
  object->AddShapeFx(FX_RIPPLE);
  object->AddShapeFx(FX_PEEL);
  int progress = 0;
  for (auto _ : state) {
    object->core()->RefreshVertices(static_cast<float>(progress) / 100);
    progress = (progress + 1) % 101;
  }
  state.counters["vertices"] = static_cast<double>(object->core()->workingParts()[0].plain.size());
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

void BareQuad(benchmark::State& state) {
  std::string error;
  auto device = mirq::gfx::Device::Create({.width = kWidth, .height = kHeight, .noMultisample = state.range(0) == 0}, &error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  mirq::gfx::Image checker = Checker(512);
  auto texture = mirq::gfx::Texture::Create({.width = 512, .height = 512, .rgba = checker.rgba.data()}, &error);
  mirq::gfx::FragmentLibrary library;
  library.AddSource(mirq::gfx::EmbeddedShader(128), "shader 128", &error);
  const std::string_view chain[] = {"BasicDataVSFragment", "BasicRenderVSFragment"};
  mirq::gfx::Program* program = library.Link(chain, "RenderWithNoLightPS");
  if (!texture || !program) {
    state.SkipWithError("no textured program");
    return;
  }
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  for (const char* name : {"g_mWorld", "g_mWorldViewProjection", "g_materialWorld"}) program->SetMatrix(name, identity);
  program->SetFloat("mAlpha", 1);
  program->SetBool("useTex", true);
  program->SetInt("render_face", 1);
  program->SetVector("g_CutOut", D3DXVECTOR4(0, 1, 0, 1));
  const MeshVertex quad[] = {{-1, 1, 0.5f, 0, 0, -1, 0, 0}, {1, 1, 0.5f, 0, 0, -1, 1, 0},  {1, -1, 0.5f, 0, 0, -1, 1, 1},
                             {-1, 1, 0.5f, 0, 0, -1, 0, 0}, {1, -1, 0.5f, 0, 0, -1, 1, 1}, {-1, -1, 0.5f, 0, 0, -1, 0, 1}};
  mirq::gfx::VertexLayout layout;
  layout.Add(mirq::gfx::VertexSemantic::Position, mirq::gfx::AttributeFormat::Float3)
      .Add(mirq::gfx::VertexSemantic::Normal, mirq::gfx::AttributeFormat::Float3)
      .Add(mirq::gfx::VertexSemantic::TexCoord0, mirq::gfx::AttributeFormat::Float2);
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  for (auto _ : state) {
    device->Clear({.argb = 0xFF000000});
    device->SetProgram(program);
    device->SetTexture(program->SamplerUnit("MeshTextureSampler"), texture.get());
    device->Draw({.layout = &layout, .vertexData = quad, .vertexDataBytes = sizeof quad, .count = 6});
    device->Present(0, nullptr);
    device->ReadFrame(frame.data(), kWidth * 4, nullptr);
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  program = nullptr;
  texture.reset();
}

}  // namespace

BENCHMARK(SceneFrame)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HandWrittenScene)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WorkingCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareQuad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
