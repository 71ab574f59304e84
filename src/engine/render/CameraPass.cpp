/*
 * Turns one camera's view into sorted lists of mesh parts and quads, then paints them.
 * Construction gathers; Draw later paints opaque parts from near to far, then outlines, then
 * blended parts and quads merged by sorting order and from far to near, and last applies the
 * camera's effects. Between the two, ListTextures lets the caller bring render textures up to
 * date. The lists hold raw pointers, so renderers, materials and drawables must live until Draw is
 * done.
 */
#include "engine/render/CameraPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Outline.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// The pixels, as left, bottom, width and height, that a box may cover, with a margin.
glm::ivec4 CoveredPixels(const DrawView& view, const Bounds& bounds, int margin) {
    Bounds covered;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = view.viewProjection * Vec4(bounds.Corner(corner), 1);
        // A corner level with the eye or behind it has no usable projection, as dividing by its w
        // would fail or mirror it, so the whole view counts as covered.
        if (clip.w <= 0)
            return {0, 0, view.pixelSize};
        covered.Add(glm::clamp(Vec3(clip) / clip.w, -1.0f, 1.0f) * 0.5f + 0.5f);
    }
    // The cast drops the fraction, hence the extra 1 at the far side. A box over 0.25 to 0.5 of an
    // 800 pixel width with margin 3 runs from 200 - 3 = 197 to 400 + 3 + 1 = 404, a width of 207.
    const Vec2Int min = Vec2Int(Vec2(covered.min) * view.pixelSize) - margin;
    const Vec2Int max = Vec2Int(Vec2(covered.max) * view.pixelSize) + margin + 1;
    return {min, max - min};
}

void ScissorTo(glm::ivec4 pixels) {
    glScissor(pixels[0], pixels[1], pixels[2], pixels[3]);
}

} // namespace

CameraPass::CameraPass(const Camera& camera)
    : camera_(camera), view_{&camera, camera.PixelSize(), camera.ProjectionMatrix() * camera.ViewMatrix()},
      viewMatrix_(camera.ViewMatrix()), surfaces_(view_), quads_(view_) {
    // Surfaces come first, because GatherQuads sorts the blended ones and notes in each where the
    // quads behind it end.
    GatherSurfaces();
    GatherQuads();
}

bool CameraPass::Sees(const MeshRenderer& renderer) const {
    return view_.Shows(renderer.gameObject->layer) && view_.Sees(renderer.WorldBounds());
}

// Measures along the view axis, not straight to the point, and is negative behind the camera.
float CameraPass::DistanceTo(Vec3 point) const {
    return (viewMatrix_ * Vec4(point, 1)).z;
}

void CameraPass::GatherSurfaces() {
    for (const MeshRenderer* renderer : Registry<MeshRenderer>::All()) {
        if (!Sees(*renderer))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = DistanceTo(bounds.Center());
        // Materials beyond the last part, and parts beyond the last material, are left out.
        const std::size_t parts = std::min(renderer->materials.size(), renderer->mesh->Parts().size());
        for (std::size_t part = 0; part < parts; ++part) {
            const Material* material = renderer->materials[part].get();
            if (!material)
                continue;
            // Opaque meshes go by their far side, so that walls come after what stands before them.
            if (material->blend == BlendMode::Opaque)
                opaque_.push_back({renderer, part, material, distance + glm::length(bounds.Size()) / 2});
            else
                blended_.push_back({renderer, part, material, distance});
        }
    }
    // Near parts fill the depth buffer first, so what they hide fails the depth test. A wall
    // centred at 10 with a diagonal of 10 sorts at 15, after a crate centred at 12 with a diagonal
    // of 2, at 13.
    std::ranges::stable_sort(opaque_, {}, &Surface::distance);
}

void CameraPass::GatherQuads() {
    using Place = std::pair<int, float>;
    // Pairs compare by sorting order, then by negated distance: (0, -9) comes before (0, -4), and
    // both before (1, -20).
    const auto placeOf = [](const Surface& surface) {
        return Place(surface.renderer->sortingOrder, -surface.distance);
    };
    std::ranges::stable_sort(blended_, {}, placeOf);

    struct Entry {
        Place place;
        Drawable* drawable;
        bool depthTest;
    };
    std::vector<Entry> entries;
    for (Drawable* drawable : Registry<Drawable>::All())
        if (const auto order = drawable->OrderIn(view_))
            entries.push_back({{order->sortingOrder, -DistanceTo(order->position)}, drawable, order->depthTest});
    std::ranges::stable_sort(entries, {}, &Entry::place);

    auto next = entries.begin();
    for (Surface& surface : blended_) {
        // Merges two lists sorted by the same key. On a tie the quad is not yet taken, so it lands
        // in front of the surface.
        for (; next != entries.end() && next->place < placeOf(surface); ++next)
            quads_.Add(*next->drawable, next->depthTest);
        surface.quadsBehind = quads_.EndStretch();
    }
    for (; next != entries.end(); ++next)
        quads_.Add(*next->drawable, next->depthTest);
}

void CameraPass::ListTextures(std::vector<Texture*>& textures) const {
    quads_.ListTextures(textures);
    // The list may hold repeats and nulls; whoever reads it has to filter them.
    for (const auto* list : {&opaque_, &blended_})
        for (const Surface& surface : *list)
            for (const auto& [property, texture] : surface.material->Textures())
                textures.push_back(texture.get());
}

void CameraPass::Draw(RenderTexture& target) {
    const bool clearsColor = camera_.clear == Camera::Clear::Color;
    // A camera that clears depth alone and gathered nothing skips the clear and is not counted.
    if (clearsColor || !opaque_.empty() || !blended_.empty() || !quads_.IsEmpty()) {
        ++gl::CurrentStats().cameras;
        target.BindAsTarget();
        gl::Clear(clearsColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT,
                  camera_.backgroundColor);
        if (clearsColor)
            target.SetOpaque(camera_.backgroundColor.a >= 1);
    }

    for (const Surface& surface : opaque_)
        surfaces_.Paint(*surface.renderer, surface.part, *surface.material);
    for (const Outline* outline : Registry<Outline>::All())
        DrawOutline(*outline, target);
    for (const Surface& surface : blended_) {
        quads_.PaintUpTo(surface.quadsBehind, surfaces_.FogRamp());
        surfaces_.Paint(*surface.renderer, surface.part, *surface.material);
    }
    quads_.PaintUpTo(quads_.EndStretch(), surfaces_.FogRamp());

    if (auto* volume = camera_.gameObject->Get<PostProcessVolume>(); volume && volume->IsEnabled())
        volume->Apply(camera_, target);
    if (camera_.onRenderImage)
        camera_.onRenderImage(target);
}

void CameraPass::DrawOutline(const Outline& outline, RenderTexture& target) const {
    std::vector<MeshRenderer*> renderers = outline.gameObject->GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers, [this](auto* renderer) { return !renderer->IsActiveAndEnabled() || !Sees(*renderer); });
    if (renderers.empty())
        return;
    Bounds bounds;
    for (const MeshRenderer* renderer : renderers)
        bounds.Add(renderer->WorldBounds());

    RenderTexture& mask = gl::Scratch("silhouette", target.Width(), target.Height());
    target.BindDepthWith(mask);
    glEnable(GL_SCISSOR_TEST);
    // The mask is shared by all outlines and keeps old silhouettes outside the cleared box. With
    // width 3 the line is drawn up to 4 pixels around the bounds, and looking 3 pixels further
    // stays within the 7 cleared here.
    ScissorTo(CoveredPixels(view_, bounds, 2 * outline.width + 1));
    gl::Clear(GL_COLOR_BUFFER_BIT);
    for (const MeshRenderer* renderer : renderers)
        surfaces_.PaintSilhouette(*renderer);

    const MaterialPtr line = Material::Create("Outline", outline.color);
    line->SetFloat("_Width", static_cast<float>(outline.width));
    target.BindAsTarget();
    ScissorTo(CoveredPixels(view_, bounds, outline.width + 1));
    gl::SetBlend(BlendMode::Alpha);
    gl::DrawScreenPass(mask, FilterMode::Point, *line);
    // Left on, the scissor would clip the clears and draws that follow.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
