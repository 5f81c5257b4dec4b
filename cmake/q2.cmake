# Win32 system libraries both programs link.
set(Q2_WIN32_LIBS d3d9 d3dx9 ddraw dsound dxguid comctl32 comdlg32 winmm gdi32 user32 kernel32
    shell32 shlwapi imm32 ole32 oleaut32 uuid version)

# q2_sources(<out-var> <dir>...): the .cpp files of each directory (not its
# subdirectories). A file that needs <windows.h> is named *_w32.cpp and is
# left out of the native build.
function(q2_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    if(NOT Q2_WINDOWS)
      list(FILTER files EXCLUDE REGEX "_w32\\.(cpp|c)$")
    endif()
    list(APPEND result ${files})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
