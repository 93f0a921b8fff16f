/*
 * Another X client for the end-to-end tests: maps a small window named
 * "key-grabber" that can take the focus away from Ankerpad, and with
 * `--grab MODIFIERS KEYSYM` (numbers, e.g. 0xc 0x20 for Ctrl+Alt+Space) holds
 * a passive key grab on the root window, as a program that owns a shortcut
 * does. Prints "ready" once the window is mapped and the grab is answered,
 * "grab ok" or "grab refused" before it, then runs until it is ended.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    if (argc == 4 && strcmp(argv[1], "--grab") == 0) {
        const uint16_t modifiers = (uint16_t)strtoul(argv[2], NULL, 0);
        const xcb_keysym_t keysym = (xcb_keysym_t)strtoul(argv[3], NULL, 0);
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
        xcb_keycode_t* codes = symbols ? xcb_key_symbols_get_keycode(symbols, keysym) : NULL;
        if (!codes || codes[0] == XCB_NO_SYMBOL) {
            fprintf(stderr, "no key for keysym %s\n", argv[3]);
            return 2;
        }
        xcb_generic_error_t* error =
            xcb_request_check(c, xcb_grab_key_checked(c, 1, screen->root, modifiers, codes[0],
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        printf(error ? "grab refused\n" : "grab ok\n");
        free(error);
        free(codes);
        xcb_key_symbols_free(symbols);
    }

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 50, 50, 300, 120, 1,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char* name = "key-grabber";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        (uint32_t)strlen(name), name);
    xcb_map_window(c, window);
    xcb_flush(c);
    printf("ready\n");
    fflush(stdout);

    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(c)) != NULL) free(event);
    xcb_disconnect(c);
    return 0;
}
