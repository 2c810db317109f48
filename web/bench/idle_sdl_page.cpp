// The yardstick for the game's idle cost in a browser: the smallest SDL2 page that keeps a
// 60 frames a second timer going. It opens an 800 x 480 window, draws one picture and then,
// sixty times a second, takes the events and does nothing else.
#include <SDL.h>
#include <emscripten.h>

void frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
}

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("idle", 0, 0, 800, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 27, 21, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    emscripten_set_main_loop(frame, 60, 0);
    return 0;
}
