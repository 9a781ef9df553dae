# Writes the MD5 of ARCHIVE into the source file OUTPUT, for the message about damaged data.
# The first line of that file tells which archive it was made from.
file(TIMESTAMP ${ARCHIVE} modified "%s")
set(stamp "// Generated from the archive of time ${modified}.")
if(EXISTS ${OUTPUT})
    file(STRINGS ${OUTPUT} previous_stamp LIMIT_COUNT 1)
    if(previous_stamp STREQUAL stamp)
        return()
    endif()
endif()

set(digest "unknown")
if(EXISTS ${ARCHIVE})
    file(MD5 ${ARCHIVE} digest)
endif()
file(WRITE ${OUTPUT} "${stamp}\nnamespace vrk {\nextern const char MainArchiveDigest[] = \"${digest}\";\n}\n")
