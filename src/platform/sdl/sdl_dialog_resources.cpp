// sdl_dialog_resources.cpp -- what a dialog's ImGui context and GL context
// need before the first frame: the lettering, the pictures of the template
// as textures. Writes the views' textures.
#include <imgui_freetype.h>

#include <cstdint>
#include <cstdlib>

#include "platform/sdl/embedded_pictures.h"
#include "platform/sdl/sdl_dialog_view.h"

namespace {
constexpr const char* uiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const DialogControl& controlAt(int index) { return openDialog->model.dialog->controls[index]; }

// The program carries its pictures only when the content was built into it.
const EmbeddedPicture* embeddedPicture(int resourceId) {
#ifdef WIBBOS_EMBEDDED_PICTURES
    return findEmbeddedPicture(resourceId);
#else
    (void)resourceId;
    return nullptr;
#endif
}

}  // namespace

void loadUiFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    if (!io.Fonts->AddFontFromFileTTF(uiFontPath, uiFontPixels, &config)) io.Fonts->AddFontDefault();
}


void loadPictures() {
    for (int i = 0; i < openDialog->model.dialog->controlCount; ++i) {
        const DialogControl& c = controlAt(i);
        if (c.kind != DialogControlKind::picture) continue;
        const EmbeddedPicture* picture = embeddedPicture(std::atoi(c.text));
        if (!picture || !picture->pixels || (picture->channels != 3 && picture->channels != 4)) continue;
        ControlView& view = openDialog->views[i];
        const unsigned char* first = picture->pixels;
        view.imageGround = colourOf(first[0], first[1], first[2]);
        view.imageWidth = picture->width;
        view.imageHeight = picture->height;
        glGenTextures(1, &view.texture);
        glBindTexture(GL_TEXTURE_2D, view.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GLenum format = picture->channels == 4 ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, format, picture->width, picture->height, 0, format, GL_UNSIGNED_BYTE,
                     picture->pixels);
    }
}

