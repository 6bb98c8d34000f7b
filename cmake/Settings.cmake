# Every key, secret, id and address that the game is built with. The values here are for development; a shipping
# build overrides them with -DRUMMAGE_<NAME>=<value>. Code reads them as Settings::<NAME>.
function(setting name value meaning)
    if(DEFINED RUMMAGE_${name})
        set(value "${RUMMAGE_${name}}")
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY RUMMAGE_SETTINGS
        "/// ${meaning}\ninline constexpr const char* ${name} = R\"~(${value})~\";\n")
endfunction()

# The application
setting(APP_VERSION "${PROJECT_VERSION}" "The version that the game reports.")
setting(APP_IDENTIFIER "org.example.rummage" "The package name.")
setting(FONT_FOLDER "/usr/share/fonts/opentype/mplus" "The folder of the M PLUS 2 typefaces.")
setting(EMOJI_FONT "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf" "The Noto Color Emoji file.")

# Saved data and level bundles
setting(PROFILE_KEY "rummage-dev-save" "The 16-byte key of the save file. A build reads only saves written with its own.")

# The game's servers

# Outside services

get_property(settings GLOBAL PROPERTY RUMMAGE_SETTINGS)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/engine/Settings.h @ONLY
    CONTENT "#pragma once\n\nnamespace rummage::Settings {\n\n@settings@\n} // namespace rummage::Settings\n")
