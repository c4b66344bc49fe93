# Fails when a text of the sources has no finished translation in a .ts file. It runs
# lupdate on a copy, so the .ts in the source tree stays as it is.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES_LIST=... -DINCLUDE_DIR=... -DWORK_DIR=...
#         -DSTAMP=... -P complete.cmake
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=GAME_TEXT
            -I "${INCLUDE_DIR}" "@${SOURCES_LIST}" -ts "${copy}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
endif()

# Walks the messages one by one (their texts may hold ";", so no CMake lists), collecting
# the sources of those still unfinished: new texts come out of lupdate that way.
file(READ "${copy}" ts)
set(open "")
string(FIND "${ts}" "<message>" at)
while(at GREATER -1)
    string(SUBSTRING "${ts}" ${at} -1 ts)
    string(FIND "${ts}" "</message>" end)
    string(SUBSTRING "${ts}" 0 ${end} message)
    if(message MATCHES "type=\"unfinished\"")
        string(REGEX MATCH "<source>[^<]*" source "${message}")
        string(REPLACE "<source>" "" source "${source}")
        string(APPEND open "\n    ${source}")
    endif()
    string(SUBSTRING "${ts}" ${end} -1 ts)
    string(FIND "${ts}" "<message>" at)
endwhile()
if(NOT open STREQUAL "")
    message(FATAL_ERROR "${name}: texts without a finished translation (build the target "
                        "update_translations, then translate them):${open}")
endif()
file(TOUCH "${STAMP}")
