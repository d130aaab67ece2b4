# cmake -DNM=nm -DMODULE=quadcalc-window.so -DOUT=list -P exports.cmake
# Writes the dynamic list of what quadcalc exports to its window module: the symbols the module
# takes from outside (its undefined ones), and the inline ones both hold (weak or unique), so that
# each of those has one instance in the process.
execute_process(COMMAND ${NM} -D ${MODULE} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${symbols}")
set(list "{\n")
foreach(line ${lines})
  if(line MATCHES "^[0-9a-f ]* ([UuVW]) ([^ @]+)")
    string(APPEND list "  ${CMAKE_MATCH_2};\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUT}.tmp "${list}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
