# Flags every target of the project links: language level and warnings.
add_library(tallivoranda_flags INTERFACE)
target_compile_features(tallivoranda_flags INTERFACE cxx_std_20)
# Standard C++ (-std=c++20), not the GNU dialect: the code must build with any compiler.
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(tallivoranda_flags INTERFACE
    -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
if(TALLIVORANDA_WERROR)
    target_compile_options(tallivoranda_flags INTERFACE -Werror)
endif()
