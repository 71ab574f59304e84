/*
 * Draws small scenes on an offscreen display and checks the pixels, the frame statistics and the
 * rays that should agree with them. The fixture sets up a camera whose view makes one unit at z =
 * 0 exactly 60 pixels, and the helpers place squares and translate world points into pixels of the
 * picture. Draw renders a frame and copies it into picture, which the pixel helpers read, so it
 * has to be called after each change and before them.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceRay.h"
#include "engine/scene/World.h"
#include "engine/system/Display.h"
#include "engine/system/Screen.h"
#include "engine/text/Text.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace engine;

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Compares the sum of the three colour differences with 6, which leaves room for rounding, and
// ignores alpha. The plus signs make the channels print as numbers where bytes would print as
// characters.
MATCHER_P(IsAbout, wanted, "") {
    *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 6;
}

/// The camera stands 10 before the origin, where it sees 16 by 9 units at 60 pixels each.
class Render : public testing::Test {
protected:
    explicit Render(PixelSize size = {960, 540}) : display(OpenOffscreenDisplay(size)) {
        Screen::Attach(display.get());
        camera = GameObject::Create("Camera")->Add<Camera>();
        camera->transform->SetPosition({0, 0, -10});
        // Half the view's height is 10 * 0.45 = 4.5 units at the origin, so 540 pixels cover 9
        // units.
        camera->fieldOfView = 2 * std::atan(0.45f) * kRadToDeg;
        // Bit 0 alone: objects on layer 1 are left to a second camera.
        camera->cullingMask = 1;
    }
    // The body of the destructor runs before the members are destroyed, so the world's objects go
    // while the display still exists.
    ~Render() override { World::Clear(); }

    static GameObject* Square(Vec3 position, float size, const MaterialPtr& material, int layer = 0) {
        GameObject* object = GameObject::Create("Square");
        object->layer = layer;
        object->transform->SetPosition(position);
        object->transform->SetLocalScale(Vec3(size));
        auto* renderer = object->Add<MeshRenderer>();
        renderer->mesh = Mesh::Quad();
        // The material is shared, so a test can change it after the square was made and see the
        // change in the next frame.
        renderer->SetSharedMaterial(material);
        return object;
    }
    static MaterialPtr Unlit(Color color, BlendMode blend = BlendMode::Opaque) {
        return Material::Create("Unlit", color, blend);
    }

    /// A screen at `position` on which a second camera shows a red square at the top left of blue.
    static GameObject* Monitor(Vec3 position) {
        auto* second = GameObject::Create("Second")->Add<Camera>();
        // The view reaches 1 unit up and down from the centre, so the unit square at (-0.5, 0.5)
        // fills exactly its top left quarter. Mask 2 selects layer 1, which keeps that square out
        // of the main camera's picture.
        second->orthographic = true;
        second->orthographicSize = 1;
        second->cullingMask = 2;
        second->backgroundColor = Color::blue;
        second->targetTexture = std::make_shared<RenderTexture>(64, 64);
        Square({-0.5f, 0.5f, 1}, 1, Unlit(Color::red), 1);
        const MaterialPtr screen = Unlit(Color::white);
        screen->SetMainTexture(second->targetTexture);
        return Square(position, 4, screen);
    }

    void Draw() {
        Graphics::DrawFrame(*display);
        picture = Graphics::ReadScreen();
    }
    // Screen points count from the bottom and picture rows from the top, so y is turned over:
    // screen y 270 becomes row 540 - 1 - 270 = 269. The picture's height is needed, so a frame
    // must have been drawn.
    Vec2Int PixelOf(Vec2 point) const {
        const Vec3 screen = camera->WorldToScreenPoint({point, 0});
        return {FloorToInt(screen.x), picture.height - 1 - FloorToInt(screen.y)};
    }
    Pixel At(float x, float y) const { return picture.At(PixelOf({x, y}).x, PixelOf({x, y}).y); }

    /// Where the pixels of some kind lie between two heights of the world, in columns and rows of the picture.
    Bounds Extent(float bottom, float top, bool (*wanted)(Pixel)) const {
        Bounds extent;
        // The upper height has the smaller row, so the loop starts there; the row of the lower
        // height is left out. If no pixel is wanted the bounds stay empty.
        for (int y = PixelOf({0, top}).y; y < PixelOf({0, bottom}).y; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (wanted(picture.At(x, y)))
                    extent.Add(Vec3(x, y, 0));
        return extent;
    }

    std::unique_ptr<Display> display;
    // The world owns the camera through its object; World::Clear ends its life.
    Camera* camera;
    Bitmap picture;
};

class RenderInATallWindow : public Render {
protected:
    RenderInATallWindow() : Render({640, 600}) {}
};

} // namespace

TEST_F(Render, ShowsAModelASecondCameraAndALabelTheRightWayRound) {
    GameObject* train = LoadModel("charms/ToyTrain");
    train->transform->SetPosition({-4, -0.5f, 0});
    train->transform->SetLocalScale(Vec3(5));
    // Without ambient light the lamp alone can make the model visible, which the end of the test
    // relies on.
    RenderSettings::ambientLight = Color::black;
    auto* lamp = GameObject::Create("Lamp")->Add<Light>();
    lamp->transform->SetPosition({-4, 3, -5});
    lamp->range = 20;
    Monitor({4, 2, 0});

    auto* canvas = GameObject::Create("Canvas")->Add<Canvas>(Canvas::Mode::World);
    canvas->transform->SetPosition({0, -3, 0});
    auto* label = GameObject::Create("Label", canvas->gameObject)->Add<Text>();
    label->fontSize = 1.5f;
    label->text = "下 <color=#00ff00>L</color> <sprite name=\"CoinSymbolOrange64\">";

    Draw();
    std::ofstream(testing::TempDir() + "gravemint-render.png", std::ios::binary) << picture.EncodePng();

    // The monitor covers x from 2 to 6 and y from 0 to 4, so (3, 3) is the middle of its top left
    // quarter. A picture that was mirrored or upside down would show the red in one of the other
    // three.
    EXPECT_THAT(At(3, 3), IsAbout(kRed));
    for (const Vec2& elsewhere : {Vec2(5, 3), Vec2(3, 1), Vec2(5, 1)})
        EXPECT_THAT(At(elsewhere.x, elsewhere.y), IsAbout(kBlue));

    const Bounds chinese = Extent(-4.4f, -1.5f, [](Pixel p) { return p == kWhite; });
    const Bounds latin = Extent(-4.4f, -1.5f, [](Pixel p) { return p == kGreen; });
    const Bounds coin = Extent(-4.4f, -1.5f, [](Pixel p) { return p.r > 200 && p.b < 100; });
    ASSERT_FALSE(chinese.IsEmpty() || latin.IsEmpty() || coin.IsEmpty());
    EXPECT_LT(chinese.min.x, latin.min.x);
    EXPECT_LT(latin.max.x, coin.min.x);
    // Looks 5 per cent inside a corner, so that the smoothed rim of the letter is avoided. In
    // picture coordinates 0 is the top left, 1 the top right and 3 the bottom right. An L fills
    // the first and last but not the second, which a flipped or mirrored letter would contradict.
    const auto corner = [&](int index) {
        const Vec2Int inside(glm::mix(latin.Corner(index), latin.Center(), 0.05f));
        return picture.At(inside.x, inside.y);
    };
    EXPECT_THAT(corner(0), IsAbout(kGreen)) << "the top of the stem of the L";
    EXPECT_THAT(corner(3), IsAbout(kGreen)) << "the end of its foot";
    EXPECT_THAT(corner(1), IsAbout(kBlack));

    const auto isLit = [](Pixel p) { return p.r + p.g + p.b > 60; };
    const Bounds lit = Extent(-1, 4.4f, isLit);
    // Allows one unit, 60 pixels, between the model's bounds and the first lit column.
    EXPECT_NEAR(lit.min.x, static_cast<float>(PixelOf(ModelBounds(train).min).x), 60);
    lamp->SetEnabled(false);
    Draw();
    // Column 480 is the middle of the picture, and the monitor stands to the right of it.
    EXPECT_GT(Extent(-1, 4.4f, isLit).min.x, 480) << "without the lamp only the monitor shows";
}

TEST_F(Render, SkipsWhatIsOutOfViewAndCamerasNobodyWatches) {
    GameObject* monitor = Monitor({0, 0, 0});
    Draw();
    EXPECT_EQ(Graphics::Stats().cameras, 2);
    const int trianglesSeen = Graphics::Stats().triangles;

    monitor->transform->SetPosition({20, 0, 0});
    Draw();
    EXPECT_EQ(Graphics::Stats().cameras, 1);
    // At x = 20 the monitor is far outside the 8 units seen to each side. Its own two triangles
    // go, and so do the two of the red square, because its camera has no visible screen left to
    // draw for.
    EXPECT_EQ(Graphics::Stats().triangles, trianglesSeen - 4);
}

TEST_F(Render, BlendsSpritesAndMeshesFromFarToNear) {
    const auto sprite = [](float z, Color color) {
        auto* renderer = GameObject::Create("Sprite")->Add<SpriteRenderer>();
        renderer->sprite = Sprite::Create(Texture::White());
        renderer->size = {2, 2};
        renderer->color = color;
        renderer->transform->SetPosition({0, 0, z});
    };
    // The three are created out of depth order, so sorting has to produce the result. From the
    // back, blue (0, 0, 255) under half green gives (0, 128, 128), and half red over that gives
    // (128, 64, 64).
    sprite(0, Color::red.WithAlpha(0.5f));
    sprite(2, Color::blue);
    Square({0, 0, 1}, 2, Unlit(Color::green.WithAlpha(0.5f), BlendMode::Alpha));
    Draw();
    EXPECT_THAT(At(0, 0), IsAbout(Pixel{128, 64, 64}));

    Square({0, 0, -1}, 1, Unlit(Color::white));
    Draw();
    EXPECT_THAT(At(0, 0), IsAbout(kWhite));
}

TEST_F(Render, SwapsPalettesAndFollowsTextureUpdates) {
    auto* renderer = GameObject::Create("Sprite")->Add<SpriteRenderer>();
    renderer->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(1, 2, kBlack)));
    renderer->size = {4, 4};
    auto* swap = renderer->gameObject->Add<PaletteSwap>();
    Bitmap palettes(2, 2, kWhite);
    // The palette index picks the column and a pixel's red value the row: black has 0 and finds
    // the red entry in column 1. Raising the upper pixel to 1 below moves it to the green entry,
    // while the lower one stays red.
    palettes.At(1, 0) = kRed;
    palettes.At(1, 1) = kGreen;
    swap->paletteTexture = std::make_shared<Texture>(palettes);
    swap->paletteIndex = 1;
    Draw();
    EXPECT_THAT(At(0, 1), IsAbout(kRed));

    renderer->sprite->texture->Update(0, 0, Bitmap(1, 1, {1, 0, 0, 255}));
    Draw();
    EXPECT_THAT(At(0, 1), IsAbout(kGreen));
    EXPECT_THAT(At(0, -1), IsAbout(kRed));
}

TEST_F(Render, FogHidesByDistanceAndDissolveEatsEverything) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::blue;
    // The square is 10 away, halfway between 5 and 15, so half its red emission mixes with half
    // the blue of the fog.
    RenderSettings::fogStartDistance = 5;
    RenderSettings::fogEndDistance = 15;
    const MaterialPtr material = Material::Create("Dissolve", Color::black);
    material->SetColor("_Emission", Color::red);
    Square({0, 0, 0}, 4, material);
    Draw();
    EXPECT_THAT(At(0, 0), IsAbout(Pixel{128, 0, 128}));

    material->SetFloat("_DistructionValue01", 1);
    Draw();
    // Nothing but black remains: the dissolved square leaves no fog colour behind either.
    EXPECT_TRUE(Extent(-3, 3, [](Pixel p) { return p != kBlack; }).IsEmpty());
}

TEST_F(Render, OutlinesTheVisibleShapeAndLetsOnlyBrightThingsBloom) {
    Square({-4, 0, 0}, 2, Unlit(Color::gray))->Add<Outline>()->color = Color::green;
    // Being nearer, at distance 9, it appears 10/9 as large: its centre lands at (-4, 1) and hides
    // the middle of the grey square's upper edge.
    Square({-3.6f, 0.9f, -1}, 1, Unlit(Color::black));
    Square({4, 0, 0}, 2, Unlit(Color::white));
    Draw();
    // The grey square ends at -5, so this point is about one pixel outside and the next one about
    // one pixel inside. The fill must stay untouched by the outline.
    EXPECT_THAT(At(-5.02f, 0), IsAbout(kGreen));
    EXPECT_THAT(At(-4.98f, 0), IsAbout(Pixel{128, 128, 128}));
    EXPECT_THAT(At(-4, 1.02f), IsAbout(kBlack)) << "that edge is hidden";
    EXPECT_THAT(At(5.08f, 0), IsAbout(kBlack));

    // Find has to return the first square made, since the others of that name have no Outline.
    World::Find("Square")->Get<Outline>()->SetEnabled(false);
    camera->gameObject->Add<PostProcessVolume>()->profile.bloom.intensity = 1;
    Draw();
    EXPECT_GT(At(5.08f, 0).r, 30);
    // The white square glows past its edge, but the grey one is too dark to bloom, and with its
    // outline off nothing is left here.
    EXPECT_THAT(At(-5.02f, 0), IsAbout(kBlack));
}

TEST_F(Render, SmearsOnlyWhileTheCameraTurnsAndSplitsColoursAtTheEdges) {
    Square({6, 0, 0}, 2, Unlit(Color::white));
    PostProcessProfile& profile = camera->gameObject->Add<PostProcessVolume>()->profile;
    profile.motionBlur.intensity = 1;
    // White and black are the only colours in the scene, so a middle value means that an edge was
    // smeared.
    const auto isGrey = [](Pixel p) { return p.g > 20 && p.g < 235; };
    Draw();
    camera->transform->SetEuler({0, 2, 0});
    Draw();
    EXPECT_FALSE(Extent(-0.5f, 0.5f, isGrey).IsEmpty());
    // The camera has not moved since the last frame, so the blur must be gone, although its
    // intensity is still set.
    Draw();
    EXPECT_TRUE(Extent(-0.5f, 0.5f, isGrey).IsEmpty());

    profile.chromaticAberration.intensity = 2;
    Draw();
    // Pure red appears where the channels of a white edge are shifted apart and the red one alone
    // reaches.
    EXPECT_FALSE(Extent(-0.5f, 0.5f, [](Pixel p) { return p == kRed; }).IsEmpty());
}

TEST_F(RenderInATallWindow, KeepsThePictureSixteenByNineAndRaysOnTarget) {
    Square({7, 3.5f, 0}, 1, Unlit(Color::red));
    Draw();
    EXPECT_EQ(picture.width, 640);
    // 640 * 9 / 16 = 360; the rest of the window's 600 rows is no part of the picture.
    EXPECT_EQ(picture.height, 360);
    // One unit is 40 pixels here, so (7, 3.5) lies at column 320 + 280 = 600 and row 180 - 140 =
    // 40. The ray below uses the same place counted from the bottom, 360 - 40 = 320.
    EXPECT_THAT(picture.At(600, 40), IsAbout(kRed));

    const Ray ray = camera->ScreenPointToRay({600, 320});
    // The factor is how far along the ray z becomes 0, the plane of the square.
    EXPECT_LT(glm::distance(ray.At(-ray.origin.z / ray.direction.z), Vec3(7, 3.5f, 0)), 0.001f);
}

TEST_F(Render, ParticlesLivePauseAndDieWithoutTouchingTheGamesGenerator) {
    Random::InitState(5);
    auto* sparks = GameObject::Create("Sparks")->Add<ParticleSystem>(ParticleSettings{.sprite = "",
                                                                                      .duration = 0.1f,
                                                                                      .burst = 3,
                                                                                      .direction = kRight,
                                                                                      .spread = 0,
                                                                                      .speed = {4, 4},
                                                                                      .size = {1, 1},
                                                                                      .colors = {Color::red}});
    // The first step emits the burst and the second carries it 0.5 * 4 = 2 units to the right. The
    // step of 5 falls into the pause and must neither move nor age the particles.
    ParticleSystem::UpdateAll(0.5f);
    ParticleSystem::UpdateAll(0.5f);
    sparks->Pause();
    ParticleSystem::UpdateAll(5);
    Draw();
    EXPECT_EQ(sparks->ParticleCount(), 3);
    EXPECT_THAT(At(2, 0), IsAbout(kRed));
    EXPECT_THAT(At(0, 0), IsAbout(kBlack));

    sparks->Play();
    ParticleSystem::UpdateAll(0.6f);
    EXPECT_FALSE(sparks->IsAlive()) << "going on after a pause emits nothing new";
    // The game's generator still yields the first value of seed 5, so the particles have drawn
    // nothing from it.
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(Render, TheCheapestQualityDropsEffectsAndLightsButKeepsTheOutlineAndTheFullOneComesBackWhole) {
    Square({-4, 0, 0}, 2, Unlit(Color::gray))->Add<Outline>()->color = Color::green;
    Square({4, 0, 0}, 2, Unlit(Color::white));
    Square({0, 0, 0}, 2, Material::Create("Lit", Color::gray));
    // Six lamps exceed what the lower levels allow: level 0 keeps 2 of them, level 1 keeps 4 and
    // level 2 all 6.
    for (int i = 0; i < 6; ++i) {
        auto* lamp = GameObject::Create("Lamp")->Add<Light>();
        lamp->transform->SetPosition({static_cast<float>(i) - 2.5f, 2, -3});
        lamp->intensity = 0.2f;
        lamp->range = 20;
    }
    camera->gameObject->Add<PostProcessVolume>()->profile.bloom.intensity = 1;

    ASSERT_EQ(Graphics::QualityLevel(), Graphics::kQualityLevels - 1) << "the full look is the default";
    Draw();
    const Bitmap full = picture;
    const FrameStats fullCost = Graphics::Stats();
    EXPECT_EQ(fullCost.lights, 6);

    Graphics::SetQualityLevel(0);
    Draw();
    EXPECT_LT(Graphics::Stats().drawCalls, fullCost.drawCalls);
    EXPECT_EQ(Graphics::Stats().lights, 2);
    EXPECT_THAT(At(-5.02f, 0), IsAbout(kGreen)) << "the outline shows what a click reaches, at every level";
    EXPECT_THAT(At(5.08f, 0), IsAbout(kBlack)) << "no bloom";
    // Four of the six lamps are missing, so the lit square in the middle has to look different.
    EXPECT_THAT(At(0, 0), testing::Not(IsAbout(full.At(PixelOf({0, 0}).x, PixelOf({0, 0}).y))));

    Graphics::SetQualityLevel(1);
    Draw();
    EXPECT_EQ(Graphics::Stats().lights, 4);
    EXPECT_GT(At(5.08f, 0).r, 30) << "bloom";

    // Levels out of range are clamped, 7 to 2 and -1 to 0. Back at the top level the picture must
    // match the first one in every pixel, so the lower levels may leave nothing behind.
    Graphics::SetQualityLevel(7);
    EXPECT_EQ(Graphics::QualityLevel(), 2);
    Draw();
    EXPECT_EQ(Graphics::Stats().drawCalls, fullCost.drawCalls);
    EXPECT_TRUE(picture.pixels == full.pixels);
    Graphics::SetQualityLevel(-1);
    EXPECT_EQ(Graphics::QualityLevel(), 0);
}

TEST_F(Render, PaintsNothingOfTheOverlayThatLiesUnderAnOpaqueCoverOfTheWholeScreen) {
    // With the camera off, the draw calls counted are those of the overlay alone.
    camera->SetEnabled(false);
    auto* canvas = GameObject::Create("Canvas")->Add<Canvas>();
    // The pointer's type is left open because the sheets are of two classes, Image and RawImage.
    const auto sheet = [](auto* image, Color color, Vec2 size) {
        image->rectTransform->SetSizeDelta(size);
        image->color = color;
        return image;
    };
    sheet(GameObject::Create("Under", canvas->gameObject)->Add<Image>(), Color::red, {960, 540});
    // A texture of its own, so that it is drawn apart from the plain colours.
    auto* cover = sheet(GameObject::Create("Cover", canvas->gameObject)->Add<RawImage>(), Color::green, {960, 540});
    cover->texture = Texture::White();
    sheet(GameObject::Create("Over", canvas->gameObject)->Add<Image>(), Color::blue, {100, 100});
    Draw();
    // The cover and the small sheet over it are drawn; the red one beneath is skipped.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
    EXPECT_THAT(picture.At(10, 10), IsAbout(kGreen));
    EXPECT_THAT(picture.At(480, 270), IsAbout(kBlue));

    // Two ways to stop covering: half transparent, or two pixels too narrow, which bares one
    // column at each side. Either way column 0 shows red and the sheet beneath costs its draw call
    // again.
    for (const auto& [color, size] :
         {std::pair(Color::green.WithAlpha(0.5f), Vec2(960, 540)), std::pair(Color::green, Vec2(958, 540))}) {
        cover->color = color;
        cover->rectTransform->SetSizeDelta(size);
        Draw();
        EXPECT_EQ(Graphics::Stats().drawCalls, 3);
        EXPECT_GT(picture.At(0, 10).r, 100) << "what lies under shows";
    }
}

TEST_F(Render, ARayMeetsTheNearestFaceThatTheCameraDraws) {
    GameObject* back = Square({0, 0, 0}, 8, Unlit(Color::red));
    GameObject* front = Square({1.5f, 1.5f, -2}, 1, Unlit(Color::green));
    Square({0, 0, -4}, 1, Unlit(Color::white), 1); // on a layer the camera does not draw
    // The ray to (-2, -2, 0) passes this square at (-1.4, -1.4), within its span of -3 to -1, yet
    // has to go on to the red one because a face seen from behind is not drawn.
    Square({-2, -2, -3}, 2, Unlit(Color::white))->transform->SetEuler({0, 180, 0}); // turned away
    const MaterialPtr twoSided = Unlit(Color::blue);
    twoSided->doubleSided = true;
    GameObject* turned = Square({-2, 2, -3}, 2, twoSided);
    turned->transform->SetEuler({0, 180, 0});
    GameObject* mirrored = Square({2, -2, -1}, 2, Unlit(Color::green));
    // A negative scale reverses the order of the corners, which must not make the square count as
    // turned away.
    mirrored->transform->SetLocalScale({-2, 2, 2});
    Draw();

    // Aimed at a point of the surface that should be met, or of the far one where nothing is.
    const struct {
        Vec3 target;
        const GameObject* hit;
        Pixel shown;
    } cases[]{{{1.5f, 1.5f, -2}, front, kGreen}, {{0, 0, 0}, back, kRed},         {{-2, -2, 0}, back, kRed},
              {{-2, 2, -3}, turned, kBlue},      {{2, -2, -1}, mirrored, kGreen}, {{5, 0, 0}, nullptr, kBlack}};
    const Vec3 eye = camera->transform->Position();
    for (const auto& [target, hit, shown] : cases) {
        SCOPED_TRACE(fmt::format("at {}, {}, {}", target.x, target.y, target.z));
        const Vec3 screen = camera->WorldToScreenPoint(target);
        EXPECT_THAT(picture.At(FloorToInt(screen.x), picture.height - 1 - FloorToInt(screen.y)), IsAbout(shown));
        const Ray ray{eye, glm::normalize(target - eye)};
        const auto found = RaycastDrawn(*camera, ray, 20);
        ASSERT_EQ(found.has_value(), hit != nullptr);
        if (found) {
            EXPECT_EQ(found->renderer->gameObject, hit);
            EXPECT_NEAR(found->distance, glm::distance(eye, target), 1e-3f);
            EXPECT_LT(glm::distance(found->point, target), 1e-3f);
        }
    }
    // The red square is 10 away along this ray.
    EXPECT_FALSE(RaycastDrawn(*camera, {camera->transform->Position(), kForward}, 9.9f)) << "beyond its reach";
}

TEST_F(Render, ARayMeetsAModelExactlyWhereItIsDrawn) {
    GameObject* train = LoadModel("charms/ToyTrain");
    train->transform->SetPosition({0, -2, 0});
    train->transform->SetLocalScale(Vec3(7));
    train->transform->SetEuler({20, 30, 0});
    // Fills the whole view behind the model, so each ray meets something and a pixel that is not
    // pure blue belongs to the model.
    const GameObject* wall = Square({0, 0, 5}, 40, Unlit(Color::blue));
    Draw();

    const auto shown = [&](int x, int y) { return !(picture.At(x, picture.height - 1 - y) == kBlue); };
    int agree = 0, disagree = 0;
    // Stays two pixels away from the border, so that the neighbours looked at for the rim exist.
    for (int y = 2; y < picture.height - 2; y += 3)
        for (int x = 2; x < picture.width - 2; x += 3) {
            // The half pixel aims at the pixel's centre, where the renderer samples it; y counts
            // from the bottom here.
            const auto found = RaycastDrawn(*camera, camera->ScreenPointToRay(Vec2(x, y) + 0.5f), 50);
            const bool hit = found && found->renderer->gameObject != wall;
            // A pixel at the rim of the drawing may go either way.
            const bool rim = shown(x - 1, y) != shown(x + 1, y) || shown(x, y - 1) != shown(x, y + 1);
            if (hit == shown(x, y))
                ++agree;
            else if (!rim)
                ++disagree;
        }
    EXPECT_EQ(disagree, 0);
    // The grid has 319 * 179 = 57,101 samples. Asking for 50,000 that agree keeps the tolerance at
    // the rim from hiding a wide mismatch.
    EXPECT_GT(agree, 50000);
}
