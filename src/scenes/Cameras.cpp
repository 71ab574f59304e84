/*
 * Builds the three cameras through which a scene is seen, the room's light and fog, and the
 * services and flashes that go with the picture. The game camera has depth 0 and the fog's colour
 * behind it; the interface cameras, at depths 1 and 2, clear only depth and so draw on top.
 * BuildCameras sets the atmosphere first, because the game camera takes its far plane and
 * background from it. BuildPictureServices stands apart, as its objects hang under a master given
 * by the caller, and the flashes are handed out as templates that build on demand.
 */
#include "scenes/Cameras.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffects.h"
#include "framework/CameraGame.h"
#include "framework/CameraPostProcessController.h"
#include "framework/CameraUi.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Colors.h"
#include "framework/FlashScreen.h"
#include "framework/RenderingMaster.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

/// The picture lies under every other overlay, and a flash over all else that its camera shows.
constexpr int kPictureSortingOrder = -1000;
constexpr int kFlashSortingOrder = 1000;

void BuildColors(GameObject* master) {
    auto* colors = GameObject::Create("Colors", master)->Add<Colors>();
    colors->colors = {{"olive", Color::Hex(0x8CD23C)}};
    colors->rainbowMaterial_Pausable = Material::Create("Flat", Color::red);
    // Larger than its mesh and pale, it shows as a halo round the symbol in front of it, whatever that one's colour.
    colors->rainbowMaterial_Pausable->SetFloat("_Swell", 0.1f);
    colors->rainbowMaterial_Pausable->SetColor("_Emission", {0.55f, 0.55f, 0.55f});
    colors->rainbowMaterial_Unpausable = Material::Create("Flat", Color::red);
    colors->goldenSymbolMaterial_Unpausable = Material::Create("Gilded", Colors::C_ORANGE);
}

void BuildRenderingMaster(GameObject* master) {
    GameObject* canvas = OverlayCanvas(master, "RenderingMaster", kPictureSortingOrder)->gameObject;
    auto* rendering = canvas->Add<RenderingMaster>();
    rendering->renderTextureInitial = RenderingMaster::NewRenderTexture();
    rendering->renderingBackgroundImage = Solid(canvas, "Background", Fill(), Color::black);
    // The picture hangs under this holder and the background beside it, so turning or scaling the
    // holder moves the picture alone.
    rendering->tateModeTransform =
        Holder(canvas, "Tate", At(0, 0, RenderingMaster::RENDER_TEXTURE_WIDTH, RenderingMaster::RENDER_TEXTURE_HEIGHT));
    rendering->renderingRawImage =
        RawPicture(rendering->tateModeTransform->gameObject, "Picture", Fill(), rendering->renderTextureInitial);
    rendering->crtMaterial = Material::Create("Crt");
}

void SetAtmosphere() {
    RenderSettings::ambientLight = {0.31f, 0.36f, 0.39f};
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::Hex(0x040807);
    RenderSettings::fogStartDistance = 6;
    RenderSettings::fogEndDistance = 34;
}

void BuildInterfaceLamp() {
    auto* lamp = GameObject::Create("InterfaceLamp")->Add<Light>();
    lamp->kind = Light::Kind::Directional;
    lamp->color = {1, 0.96f, 0.88f};
    lamp->intensity = 0.6f;
    // Lights only the interface layers, so the room keeps the light that is set for it.
    lamp->cullingMask = CameraGame::UI_LAYERS_MASK;
    lamp->transform->SetEuler({30, 25, 0});
}

Camera* NewCamera(std::string name, int layer, float depth) {
    GameObject* object = GameObject::Create(std::move(name));
    object->layer = layer;
    auto* camera = object->Add<Camera>();
    camera->depth = depth;
    object->Add<CameraPostProcessController>();
    return camera;
}

CameraGame* BuildGameCamera() {
    Camera* camera = NewCamera("CameraGame", CameraGame::FIRST_LAYER, 0);
    // Starts from all layers and takes away its own and the interface's. A new layer is therefore
    // visible here unless it is added to UI_LAYERS_MASK.
    camera->cullingMask = ~(1 << CameraGame::FIRST_LAYER | CameraGame::UI_LAYERS_MASK);
    // At this distance the fog hides everything, and the background has the fog's colour, so
    // geometry cut off at 34 units leaves no visible edge.
    camera->farClipPlane = RenderSettings::fogEndDistance;
    camera->backgroundColor = RenderSettings::fogColor;

    GameObject* object = camera->gameObject;
    // Must stay a reference: a copy would take the settings below and leave the volume's own
    // profile as it was.
    PostProcessProfile& effects = object->Add<PostProcessVolume>()->profile;
    effects.bloom.intensity = 0.45f;
    effects.motionBlur.intensity = 0.6f;
    object->Add<AudioListener>();
    auto* game = object->Add<CameraGame>();
    game->myCamera = camera;
    game->audioReverbFilter = object->Add<AudioReverbFilter>();
    return game;
}

Camera* NewInterfaceCamera(std::string name, int layer, float depth) {
    Camera* camera = NewCamera(std::move(name), layer, depth);
    // A single bit: layer 10 gives 1024, and objects on other layers are left out.
    camera->cullingMask = 1 << layer;
    // Keeps the colour that the cameras below have drawn and clears only depth, so the room cannot
    // hide the interface.
    camera->clear = Camera::Clear::Depth;
    camera->orthographic = true;
    // Half the height of the view: 540 / 2 = 270, which makes one world unit one unit of the
    // picture.
    camera->orthographicSize = RenderingMaster::RENDER_TEXTURE_HEIGHT / 2.0f;
    // Models on its canvases are hundreds of units across, and may reach behind it.
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 2000;
    camera->ownAmbientLight = Color{0.62f, 0.62f, 0.64f};
    return camera;
}

CameraUi* BuildUiCamera() {
    Camera* camera = NewInterfaceCamera("CameraUi", CameraUi::FIRST_LAYER, 1);
    auto* ui = camera->gameObject->Add<CameraUi>();
    ui->myCamera = camera;
    return ui;
}

CameraUiGlobal* BuildGlobalCamera() {
    Camera* camera = NewInterfaceCamera("CameraUiGlobal", CameraUiGlobal::LAYER, 2);
    auto* global = camera->gameObject->Add<CameraUiGlobal>();
    global->myCamera = camera;
    global->myCanvas = CameraCanvas(camera, "GlobalCanvas");
    return global;
}

GameObject* BuildFlash(Canvas::Mode mode) {
    GameObject* flash = GameObject::Create("Flash");
    auto* canvas = flash->Add<Canvas>(mode);
    canvas->sortingOrder = kFlashSortingOrder;
    canvas->rectTransform->SetSizeDelta(canvas->referenceResolution);
    Solid(flash, "Wash", Fill(-2), Color::white);
    flash->Add<FlashScreen>();
    return flash;
}

} // namespace

void BuildPictureServices(GameObject* master) {
    BuildColors(master);
    BuildRenderingMaster(master);
}

SceneCameras BuildCameras() {
    SetAtmosphere();
    BuildInterfaceLamp();
    // Braced initialisers run left to right, so the cameras are created in the order of their
    // depths.
    return {BuildGameCamera(), BuildUiCamera(), BuildGlobalCamera()};
}

std::vector<Template> FlashTemplates() {
    return {{"FlashScreenWorld", [] { return BuildFlash(Canvas::Mode::World); }},
            {"FlashScreenCamera", [] { return BuildFlash(Canvas::Mode::Camera); }}};
}
