# Configures and builds a project, for the CTest entries that prove the build
# works another way than the main build's. Fails when either step does.
#
#   cmake -DSOURCE=<dir> -DBINARY=<dir> -DGENERATOR=<name> -DTARGETS=<a,b>
#         [-DOPTIONS=<-DX=1,-DY=2>] -P BuildProject.cmake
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
