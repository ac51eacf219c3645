# Copies the resources beside the program. Settings the program writes itself (the port and
# first-run flag in language/mysetup.ini) are copied only when missing, so a rebuild keeps the
# user's choice.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(file ${files})
    if(file STREQUAL "language/mysetup.ini" AND EXISTS ${TARGET}/${file})
        continue()
    endif()
    get_filename_component(folder ${TARGET}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${SOURCE}/${file} ${TARGET}/${file} ONLY_IF_DIFFERENT)
endforeach()
