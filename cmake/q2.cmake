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

# q2_split_by_program(<per-program-out> <once-out> <source>...): the sources
# whose text, or a project header they reach through their includes, names
# QV_GAME (these differ between the editor's and the game's build), and the
# rest, which are the same in both and are compiled once. An edit that moves
# a source from the second list to the first is caught by cmake/q2_once.h
# until the build is configured again.
function(q2_split_by_program per_program_out once_out)
  set(per_program)
  set(once)
  foreach(src IN LISTS ARGN)
    set(todo ${src})
    set(seen)
    set(hit OFF)
    while(todo)
      list(POP_FRONT todo f)
      if(f IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${f})
      get_property(scanned GLOBAL PROPERTY q2_scanned_${f} SET)
      if(NOT scanned)
        file(STRINGS ${f} lines REGEX "QV_GAME|^[ \t]*#[ \t]*include[ \t]*\"")
        set(names)
        set(names_game OFF)
        get_filename_component(dir ${f} DIRECTORY)
        foreach(line IN LISTS lines)
          if(line MATCHES "QV_GAME")
            set(names_game ON)
          endif()
          if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
            if(EXISTS ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
              list(APPEND names ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
            elseif(EXISTS ${dir}/${CMAKE_MATCH_1})
              get_filename_component(inc ${dir}/${CMAKE_MATCH_1} ABSOLUTE)
              list(APPEND names ${inc})
            endif()
          endif()
        endforeach()
        set_property(GLOBAL PROPERTY q2_scanned_${f} ${names_game})
        set_property(GLOBAL PROPERTY q2_includes_${f} ${names})
      endif()
      get_property(names_game GLOBAL PROPERTY q2_scanned_${f})
      if(names_game)
        set(hit ON)
        break()
      endif()
      get_property(names GLOBAL PROPERTY q2_includes_${f})
      list(APPEND todo ${names})
    endwhile()
    if(hit)
      list(APPEND per_program ${src})
    else()
      list(APPEND once ${src})
    endif()
  endforeach()
  set(${per_program_out} ${per_program} PARENT_SCOPE)
  set(${once_out} ${once} PARENT_SCOPE)
endfunction()

# q2_unity(<target> <count>): the target's C++ sources compiled <count> at a
# time as one translation unit, so that the headers they share are read and
# their inline code emitted once per batch. A source that includes
# <windows.h> (*_w32) only goes with others of its kind: that header's
# macros (min, max) would break the pure ones. A source marked
# SKIP_UNITY_BUILD_INCLUSION keeps a translation unit of its own. Call it in
# the folder that creates the target.
# Sources that stay alone: they define at file scope a name that another
# source of their batch defines too, or take back a macro of <windows.h>
# that an earlier source of the batch has already used, or (the first two)
# call the music players only the Windows build has: the native programs
# link as long as nothing draws them in with a batch.
set(Q2_UNITY_ALONE
    common/BgmPlay.cpp
    game/gfx/BgmRestart.cpp
    model/SkillList.cpp
    game/gfx/FadeAngle.cpp
    game/scenes/battle/ArenaReward.cpp
    game/scenes/battle/BattleScene.cpp
    game/scenes/battle/BattleScreen.cpp
    game/scenes/map/MapEnemyTurn.cpp
    game/scenes/map/MapOverlayActions.cpp
    editor/database/DlgDbLand_w32.cpp
    editor/database/DlgDbSystem4_w32.cpp
    editor/database/DlgSense_w32.cpp
    editor/database/DlgSlot_w32.cpp
    editor/eventact/DlgEActBase_w32.cpp
    game/scenes/map/MapMenus_w32.cpp
    game/scenes/option/OptionScene_w32.cpp
    game/scenes/ready/ReadyConfig_w32.cpp
    game/scenes/ready/ReadyMembers_w32.cpp
    game/scenes/ready/ReadySave_w32.cpp
    game/scenes/ready/ReadyScene_w32.cpp
    game/scenes/ready/ReadyStatus_w32.cpp
    game/scenes/ready/ReadyStock_w32.cpp
    game/scenes/ready/ReadyTraining_w32.cpp
    game/scenes/title/TitleScene_w32.cpp
    game/scenes/worldmap/WorldMapScene_w32.cpp
    tests/common/music_bindings_w32_test.cpp
    tests/editor/database/class_pages_w32_test.cpp
    tests/editor/database/media_pages_w32_test.cpp
    tests/editor/database/system_pages_w32_test.cpp
    tests/game/scenes/ready/ready_phases_w32_test.cpp
    tests/game/scenes/map/map_events_test.cpp
    tests/game/scenes/map/map_menus_test.cpp
    tests/model/stage_worldmap_test.cpp)
function(q2_unity target count)
  get_target_property(sources ${target} SOURCES)
  set(w32 0)
  set(pure 0)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    set(alone OFF)
    if(rel IN_LIST Q2_UNITY_ALONE)
      # Its place in the batch stays empty, so that the other batches keep
      # their sources.
      set(alone ON)
    elseif(rel MATCHES "^tests/")
      # A test fixture of file scope as the base of its tests draws a warning
      # (-Wsubobject-linkage) in any source another one includes.
      file(STRINGS ${src} unnamed REGEX "^namespace {")
      if(unnamed)
        set(alone ON)
      endif()
    endif()
    if(src MATCHES "_w32(_test|_fixture)?\\.cpp$")
      math(EXPR group "${w32} / ${count}")
      math(EXPR w32 "${w32} + 1")
      set(group w32_${group})
    else()
      math(EXPR group "${pure} / ${count}")
      math(EXPR pure "${pure} + 1")
      set(group pure_${group})
    endif()
    if(NOT alone)
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${group})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
