# The browser build (emscripten): the same libraries as the desktop, compiled to WebAssembly, and the page of
# src/web on top. Configured through the `web` preset, which scripts/web.sh drives.

# The content is packed into the page's data file and mounted here.
set(TRAILKNOT_CONTENT_DIR "/content")
set(TRAILKNOT_WEB_OUTPUT_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page, its loader, module and data go")

# Exceptions carry the game's refusals; the routines' symmetric transfer needs tail calls.
add_compile_options(-fexceptions -mtail-call)
# Only the tail calls the routines must make: this compiler turns a call in tail position that passes a structure
# by value into a tail call whose copy of the structure lies in the caller's frame, already given back, so the
# callee reads whatever its own frame has put there (docs/web.md, "The engine under node").
add_compile_options(-fno-optimize-sibling-calls)
# clang-only remarks on code gcc keeps warning-free: a tag mismatch of no effect here, a base's overloads a system
# hides on purpose, and gcc's own options.
add_compile_options(-Wno-mismatched-tags -Wno-overloaded-virtual -Wno-unknown-warning-option)
# The coroutine names the shim maps are still noted as the library's experimental ones.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
# This standard library keeps its coroutines under std::experimental: the shim maps them into std.
include_directories(BEFORE "${PROJECT_SOURCE_DIR}/src/web/compat")

# The JSON library is header-only: its own folder of the system headers is put on the path, nothing else there.
set(web_json_include "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${web_json_include}")
file(CREATE_LINK /usr/include/nlohmann "${web_json_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${web_json_include}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# trailknot_web_platform(TARGET): the engine layer without the desktop's image libraries; the browser build brings
# its own image codec (src/web/WebImageCodec.cpp).
function(trailknot_web_platform target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/platform/storage/ImageCodec\\.cpp$")
    set_property(TARGET ${target} PROPERTY SOURCES ${sources})
    target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json)
endfunction()
