# Configures and builds a project, for the CTest entries that prove the build
# works another way than the main build's, and with RUN then runs a program
# it built (its path in the build folder, and its arguments) headless, on Qt's
# offscreen platform. Fails when any step does.
#
#   cmake -DSOURCE=<dir> -DBINARY=<dir> -DGENERATOR=<name> -DTARGETS=<a,b>
#         [-DOPTIONS=<-DX=1,-DY=2>] [-DRUN=<program,argument>] -P BuildProject.cmake
foreach(required IN ITEMS SOURCE BINARY GENERATOR TARGETS)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "BuildProject.cmake: ${required} is not set")
    endif()
endforeach()
string(REPLACE "," ";" targets "${TARGETS}")
string(REPLACE "," ";" options "${OPTIONS}")

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
                        ${options}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "configuring ${SOURCE} with ${GENERATOR} failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --parallel 2 --target ${targets}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "building ${targets} with ${GENERATOR} failed")
endif()

if(RUN)
    string(REPLACE "," ";" run "${RUN}")
    list(POP_FRONT run program)
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(ENV{QT_QPA_OFFSCREEN_NO_GLX} 1)
    execute_process(COMMAND "${BINARY}/${program}" ${run} TIMEOUT 120 RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${program} ${run}, as built with ${GENERATOR}, failed: ${failed}")
    endif()
endif()
