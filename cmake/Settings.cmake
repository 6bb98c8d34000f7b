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
setting(SUPPORT_CODE_KEY "rummage-dev-support" "What the support desk signs its compensation codes with.")
setting(DEBUG_UNLOCK_SALT "RoveHarbor6184" "What each player's debug unlock code is derived with, besides the user id.")
setting(BUNDLE_PASSWORD "rummage-dev-pack" "The 16-character password of level bundles, shared with whoever packs them.")

# The game's servers
setting(GAME_SERVER_URL "https://game.rummage.example" "The game server's scheme and host.")
setting(TIME_SERVER_URL "https://time.rummage.example" "The server-time endpoint, without a path.")
setting(WEB_HOST_URL "https://www.rummage.example" "The host of the version manifest, country lookup and legal pages.")
setting(WEB_SHOP_URL "https://shop.rummage.example" "The web shop's scheme and host.")
setting(WEB_SHOP_REDIRECT_URL "rummage://webshop" "Where the web shop sends the player back to.")
setting(PINATA_PARTY_HELP_URL "https://help.rummage.example/articles/pinata-party" "The help desk's article on the pinata party.")
setting(GAME_ID "rummage" "The game's id on the game server.")
setting(APP_SECRET "development-secret" "What the game shows the game server to be given a token.")
setting(COUNTRY_ACCESS_TEXT "development-%country*-0001" "What the game shows the country endpoint.")
setting(GOOGLE_CLIENT_ID "development-client-id" "The web client id of the Google sign-in.")

# Outside services
setting(ATTRIBUTION_DEVELOPER_KEY "developmentAttribution" "The key that the attribution service issued for the app.")
setting(INVITE_LINK_TEMPLATE_ID "dev0" "The attribution service's template of invite links.")
setting(REMOTE_CONFIG_ENVIRONMENT_ID "development" "The environment of the remote configuration service.")
setting(ADS_SDK_KEY "development-mediation-key" "The key that starts the ad mediation.")
setting(BANNER_AD_UNIT_ID "00000000000000b1" "The mediation account's banner unit.")
setting(INTERSTITIAL_AD_UNIT_ID "00000000000000c1" "The mediation account's interstitial unit.")
setting(REWARDED_VIDEO_AD_UNIT_ID "00000000000000d1" "The mediation account's rewarded-video unit.")
setting(COMMUNITY_COLLECTION_TIER_LINK "https://www.rummage.example/holiday/trees" "The page on the trees that the community collection's tiers stand for.")
setting(COMMUNITY_COLLECTION_CERTIFICATE_LINK "https://www.rummage.example/holiday/certificate" "The planting partner's certificate page, opened after the collection's last tier.")
setting(MAILING_LIST_URL "" "The address of the newsletter's mailing list service; empty for none.")
setting(MAILING_LIST_ID "" "The newsletter's list at that service.")
setting(MAILING_LIST_KEY "" "The key that the mailing list service issued for the game.")

# The designers' tools
setting(COMPLEXITY_SERVICE_URL "" "The address that the level editor posts a level to for its complexity; empty for none.")
setting(COMPLEXITY_SERVICE_KEY "" "The key that the complexity service issued for the level editor.")

get_property(settings GLOBAL PROPERTY RUMMAGE_SETTINGS)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/engine/Settings.h @ONLY
    CONTENT "#pragma once\n\nnamespace rummage::Settings {\n\n@settings@\n} // namespace rummage::Settings\n")
