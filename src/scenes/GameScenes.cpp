/*
 * Lists the product's four scenes and builds what they share. A scene function makes a new stage,
 * with cameras, an AssetMaster and a SceneMaster, and passes it or one of its cameras to a builder
 * for the content. The loading scene first creates the objects that outlive scenes, guarded by
 * `Master::instance` so that a later visit does not make them again. The other scenes do not
 * create them, so the loading scene has to come first.
 */
#include "scenes/GameScenes.h"

#include "framework/BuildSettings.h"
#include "framework/CameraUi.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/Pool.h"
#include "framework/SceneMaster.h"
#include "framework/TransitionScript.h"
#include "mobile/ExampleVi.h"
#include "persistence/PlatformDataMaster.h"
#include "persistence/TwitchMaster.h"
#include "scenes/DebugScenes.h"
#include "scenes/GameScene.h"
#include "scenes/InputScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LoadingScreens.h"
#include "scenes/SaveIcon.h"
#include "scenes/TextServices.h"

namespace {

GameObject* BuildTransition() {
    GameObject* transition = GameObject::Create("Transition");
    transition->Add<TransitionScript>();
    return transition;
}

void BuildLastingAssets() {
    auto* assets = GameObject::Create("Assets")->Add<AssetMaster>();
    assets->iAmIndestructible = true;
    // The assignment replaces the whole list, so the transition has to be appended after it. It is
    // stored as a function, and nothing is built here.
    assets->prefabs = FlashTemplates();
    assets->prefabs.push_back({"Transition", BuildTransition});
}

/// Everything that lasts from the first loading scene to the end of the program.
void BuildLastingObjects() {
    BuildLastingAssets();

    GameObject* root = GameObject::Create("Master");
    root->KeepAcrossScenes();
    root->Add<Master>()->SPLIT_SCREEN_ALLOW = false;
    root->Add<PlatformMaster>();
    root->Add<PlatformDataMaster>();
    root->Add<Pool>();
    GameObject::Create("Twitch", root)->Add<TwitchMaster>();
    BuildPictureServices(root);
    // Input hangs its objects under the root, which is kept across scenes.
    BuildInput(root);

    BuildTextServices(root);
    BuildSaveIcon(root);

    GameObject::Create("ExampleVi")->Add<ExampleVi>();
}

Stage BuildStage(bool isLoadingScene) {
    GameObject* scene = GameObject::Create("Scene");
    auto* assets = scene->Add<AssetMaster>();
    Stage stage{BuildCameras(), assets};
    scene->Add<SceneMaster>()->isLoadingScene = isLoadingScene;
    return stage;
}

void LoadingScene() {
    if (!Master::instance)
        BuildLastingObjects();
    Stage stage = BuildStage(true);
    BuildLoadingScreens(stage);
}

void IntroScene() {
    BuildIntro(BuildStage(false).cameras.ui->myCamera);
}

void GameScene() {
    Stage stage = BuildStage(false);
    BuildGameScene(stage);
}

void TextRenderingScene() {
    Stage stage = BuildStage(false);
    BuildTextRenderingTest(stage);
}

} // namespace

Product Gravemint() {
    return {std::string(BuildSettings::applicationId),
            std::string(BuildSettings::version),
            {LoadingScene, IntroScene, GameScene, TextRenderingScene}};
}
