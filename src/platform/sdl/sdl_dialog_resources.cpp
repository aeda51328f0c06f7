// sdl_dialog_resources.cpp -- what a dialog's ImGui context and GL context
// need before the first frame: the lettering from the game folder's font
// (read once), and the pictures of the template as textures. Writes the
// views' textures.
#include <imgui_freetype.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/case_blind_files.h"

#include "platform/sdl/embedded_pictures.h"
#include "platform/sdl/sdl_dialog_view.h"

namespace {
// In the game folder, which is the working directory, as every file the game reads.
constexpr const char* uiFontFile = "Data/Fonts/DejaVuSans.ttf";
// Far above any font a dialog needs; a bigger "font" is not one.
constexpr long uiFontBound = 16L * 1024 * 1024;

// The font file's bytes, read once; empty when the file cannot be read.
const std::vector<unsigned char>& uiFontBytes() {
    static std::vector<unsigned char> bytes;
    static bool tried = false;
    if (tried) return bytes;
    tried = true;
    std::string path;
    if (!resolveCaseBlind(uiFontFile, false, &path)) return bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    unsigned char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (static_cast<long>(bytes.size()) > uiFontBound) break;
    }
    if (std::ferror(file) || static_cast<long>(bytes.size()) > uiFontBound) bytes.clear();
    std::fclose(file);
    return bytes;
}

// The game folder's font, hinted like a system font; a font that cannot be
// read or built gives way to ImGui's own built-in one, so the dialog still
// shows every text and works.
void addUiFont(ImFontAtlas* atlas) {
    atlas->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    const std::vector<unsigned char>& bytes = uiFontBytes();
    if (!bytes.empty()) {
        ImFontConfig config;
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        config.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
        config.FontDataOwnedByAtlas = true;
        void* data = IM_ALLOC(bytes.size());
        std::memcpy(data, bytes.data(), bytes.size());
        if (atlas->AddFontFromMemoryTTF(data, static_cast<int>(bytes.size()), uiFontPixels, &config) &&
            atlas->Build())
            return;
        atlas->Clear();
    }
    ImFontConfig builtIn;
    builtIn.SizePixels = 13.0f;  // the size it is drawn for; text is scaled to uiFontPixels
    atlas->AddFontDefault(&builtIn);
    atlas->Build();
}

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

void loadUiFont() { addUiFont(ImGui::GetIO().Fonts); }

ImVec2 measureDialogText(const char* text) {
    // An atlas of its own, never drawn from: the same font at the same size
    // measures as every dialog's own.
    static ImFontAtlas* atlas = nullptr;
    if (!atlas) {
        atlas = IM_NEW(ImFontAtlas)();
        addUiFont(atlas);
    }
    return atlas->Fonts[0]->CalcTextSizeA(uiFontPixels, 1e9f, 0, text);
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

