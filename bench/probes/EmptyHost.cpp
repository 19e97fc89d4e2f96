// The least that any app on this platform has to do: start a JVM, open a GL window and show one frame.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <cstdlib>
#include <string>
#include <vector>

int main() {
    // The app's own tuning, so that the comparison does not credit the app with it.
    std::string texts[] = {"-Xms4m",           "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1",
                           "-XX:-UsePerfData", "-Xrs"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Empty host", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return EXIT_FAILURE;
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}
