# Writes the MD5 of ARCHIVE into the source file OUTPUT, for the message about damaged data.
if(EXISTS ${OUTPUT} AND NOT (EXISTS ${ARCHIVE} AND ${ARCHIVE} IS_NEWER_THAN ${OUTPUT}))
    return()
endif()

set(digest "unknown")
if(EXISTS ${ARCHIVE})
    file(MD5 ${ARCHIVE} digest)
endif()
file(WRITE ${OUTPUT} "namespace vrk {\nextern const char MainArchiveDigest[] = \"${digest}\";\n}\n")
