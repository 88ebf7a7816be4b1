# The one list of editing command families: every <Family>Commands.cpp of this folder
# gives its rows through edit::<Family>Commands(), and this writes the source that
# lists them all, so a new family edits no shared file (see EditCommand.h).
file(GLOB kuorin_family_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Commands.cpp)
list(SORT kuorin_family_sources)
set(KUORIN_FAMILY_DECLARATIONS "")
set(KUORIN_FAMILY_ENTRIES "")
foreach(src ${kuorin_family_sources})
  get_filename_component(family ${src} NAME_WE)
  string(APPEND KUORIN_FAMILY_DECLARATIONS "std::vector<EditCommand> ${family}();\n")
  string(APPEND KUORIN_FAMILY_ENTRIES "        {\"${family}\", &${family}},\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/EditCommandFamilies.cpp.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/EditCommandFamilies.cpp @ONLY)
target_sources(kuorin_ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated/EditCommandFamilies.cpp)
