# ZAVIREL_SANITIZE builds our code with the compiler's sanitizers, in a build
# tree of its own: cmake -B build-sanitize -DZAVIREL_SANITIZE=address,undefined.
# Any finding ends the program that made it, so a test that meets one fails.
# The data package's stub is linked static-pie, which the sanitizers' runtimes
# cannot join; it and what it links are built without them (zavirel_unsanitized).
set(ZAVIREL_SANITIZE "" CACHE STRING "Sanitizers to build with (-fsanitize=), e.g. address,undefined")
set(ZAVIREL_SANITIZE_OPTIONS)
if(ZAVIREL_SANITIZE)
    set(ZAVIREL_SANITIZE_OPTIONS -fsanitize=${ZAVIREL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${ZAVIREL_SANITIZE_OPTIONS})
    add_link_options(-fsanitize=${ZAVIREL_SANITIZE})
endif()

function(zavirel_unsanitized target)
    foreach(property COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(options ${target} ${property})
        if(options)
            list(REMOVE_ITEM options ${ZAVIREL_SANITIZE_OPTIONS} -fsanitize=${ZAVIREL_SANITIZE})
            set_target_properties(${target} PROPERTIES ${property} "${options}")
        endif()
    endforeach()
endfunction()
