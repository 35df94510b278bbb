# Flags every target of the project links: language level and warnings.
add_library(tallivoranda_flags INTERFACE)
target_compile_features(tallivoranda_flags INTERFACE cxx_std_20)
# Standard C++ (-std=c++20), not the GNU dialect: the code must build with any compiler.
set(CMAKE_CXX_EXTENSIONS OFF)
# -Wconversion without the signedness half: sizes and indices mix int and size_t throughout,
# and clang counts -Wsign-conversion in -Wconversion where GCC does not.
target_compile_options(tallivoranda_flags INTERFACE
    -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion)
if(TALLIVORANDA_WERROR)
    target_compile_options(tallivoranda_flags INTERFACE -Werror)
endif()
