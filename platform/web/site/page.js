// The page of Klangvirke's web edition. The window itself, every rule of it
// included, is the WebAssembly module: this file only shows what the module
// says the window shows (native HTML elements at the controls' places, the
// drawing surface on a canvas, the menus, the message box, the sound through
// WebAudio) and hands the user's actions to the module.
"use strict";
(function () {
  // The module, fetched and compiling since the page's head (index.html).
  const { variant, compiled } = window.klangvirkeModule;

  const client = document.getElementById("client");
  const canvas = document.getElementById("surface");
  const menubar = document.getElementById("menubar");
  const dialog = document.getElementById("message");
  const lessonFile = document.getElementById("lesson-file");

  // What tests and the benchmark read of the page.
  const observed = {
    variant,
    ready: false,
    sounds: [],
    firstControlsShown: null,
    lastState: null,
  };
  window.klangvirkePage = observed;

  // --- Calls into the module ------------------------------------------------
  // One at a time: while a call waits for a sound or a message box, the
  // user's input is dropped, as the desktop's playback wait drops it.
  let busy = false;
  let lastTick = 0;

  async function call(name, returns, types, args) {
    if (busy || !observed.ready) {
      return null;
    }
    busy = true;
    try {
      return await Module.ccall(name, returns, types, args, { async: true });
    } finally {
      busy = false;
      lastTick = performance.now();
    }
  }

  // --- Showing the window ---------------------------------------------------
  const shown = new Map(); // control name -> { element, input, json }
  let state = null;
  let menusJson = "";
  let focusedName = null;

  function px(value) {
    return value + "px";
  }

  function makeElement(control) {
    let element;
    let input = null;
    switch (control.kind) {
      case "window":
        return { element: client, input: null };
      case "groupbox":
        element = document.createElement("div");
        element.setAttribute("role", "group");
        element.append(document.createElement("div"), document.createElement("span"));
        element.firstChild.className = "frame";
        element.lastChild.className = "caption";
        break;
      case "label":
        element = document.createElement("span");
        break;
      case "panel":
        element = document.createElement("div");
        if (control.focusable) {
          element.setAttribute("role", "button");
        }
        break;
      case "button":
      case "bitmapbutton":
        element = document.createElement("button");
        element.type = "button";
        break;
      case "hscrollbar":
      case "vscrollbar":
        element = document.createElement("input");
        element.type = "range";
        if (control.kind === "vscrollbar") {
          element.classList.add("vertical");
        }
        input = element;
        break;
      case "radiobutton":
      case "checkbox":
        element = document.createElement("label");
        input = document.createElement("input");
        input.type = control.kind === "radiobutton" ? "radio" : "checkbox";
        input.name = control.kind === "radiobutton" ? "radio-" + control.parent : control.name;
        element.append(input, document.createElement("span"));
        element.lastChild.className = "text";
        break;
      case "edit":
        element = document.createElement("input");
        element.type = "text";
        element.autocomplete = "off";
        element.spellcheck = false;
        input = element;
        break;
      default:
        element = document.createElement("div");
    }
    element.classList.add("control", control.kind);
    element.dataset.name = control.name;
    return { element, input };
  }

  function setText(element, caption, font) {
    let text = element.querySelector(":scope > .text");
    if (!text) {
      text = document.createElement("span");
      text.className = "text";
      element.append(text);
    }
    text.textContent = caption.replace(/&(.)/g, "$1");
    text.style.transform = font.stretch > 0 ? `scaleX(${font.stretch / 100})` : "";
  }

  function applyFont(element, font) {
    element.style.fontFamily = `"${font.family}", sans-serif`;
    element.style.fontSize = px(font.size);
    element.style.fontWeight = font.bold ? "bold" : "normal";
    element.style.color = font.color;
  }

  function applyControl(control, entry) {
    const { element, input } = entry;
    if (control.kind === "window") {
      client.style.width = px(state.clientWidth);
      client.style.height = px(state.clientHeight);
      client.style.backgroundColor = control.color;
      return;
    }
    element.style.left = px(control.left);
    element.style.top = px(control.top);
    element.style.width = px(control.width);
    element.style.height = px(control.height);
    element.style.display = control.visible ? "" : "none";
    applyFont(element, control.font);
    // What the mouse cannot reach is not offered to a screen reader either.
    element.inert = !control.reach;
    const disabled = !control.enabled;
    element.classList.toggle("disabled", disabled);
    switch (control.kind) {
      case "groupbox": {
        // By class: the controls inside come after the frame and caption.
        const caption = element.querySelector(":scope > .caption");
        caption.textContent = control.caption;
        caption.style.backgroundColor = control.color;
        caption.style.transform = control.font.stretch > 0 ? `scaleX(${control.font.stretch / 100})` : "";
        element.querySelector(":scope > .frame").style.top = px(Math.round(control.font.size / 2));
        element.setAttribute("aria-label", control.accessibleName);
        break;
      }
      case "label":
        setText(element, control.caption, control.font);
        break;
      case "panel":
        element.style.backgroundColor = control.color;
        element.classList.toggle("raised", control.bevel === "raised");
        element.classList.toggle("lowered", control.bevel === "lowered");
        setText(element, control.caption, control.font);
        if (control.announce !== undefined) {
          element.setAttribute("aria-live", "polite");
          element.setAttribute("aria-atomic", "true");
        }
        if (control.focusable) {
          element.setAttribute("aria-label", control.accessibleName);
          element.setAttribute("aria-disabled", String(disabled));
        }
        break;
      case "button":
      case "bitmapbutton":
        element.disabled = disabled;
        element.style.backgroundColor = control.color;
        element.setAttribute("aria-label", control.accessibleName);
        if (!(control.pictureWidth > 0)) {
          setText(element, control.caption, control.font);
          const image = element.querySelector("img");
          if (image) {
            image.remove();
          }
        }
        break;
      case "hscrollbar":
      case "vscrollbar":
        input.disabled = disabled;
        input.min = control.valueMin;
        input.max = control.valueMax;
        input.step = control.valueStep > 0 ? control.valueStep : "any";
        input.value = control.valueNow;
        // Where the shown number falls as the position grows, the bar runs
        // the other way.
        input.classList.toggle("reversed", control.reversed);
        input.setAttribute("aria-label", control.accessibleName);
        if (control.accessibleValue !== null) {
          input.setAttribute("aria-valuetext", control.accessibleValue);
        }
        break;
      case "radiobutton":
      case "checkbox":
        input.disabled = disabled;
        input.checked = control.checked;
        setText(element, control.caption, control.font);
        input.setAttribute("aria-label", control.accessibleName);
        break;
      case "edit":
        input.disabled = disabled;
        if (input.value !== control.text) {
          input.value = control.text;
        }
        input.setAttribute("aria-label", control.accessibleName);
        if (control.selected) {
          input.select();
        } else {
          input.setSelectionRange(input.value.length, input.value.length);
        }
        break;
      default:
        break;
    }
  }

  function focusTarget(entry) {
    return entry.input || entry.element;
  }

  function update(newState) {
    if (observed.firstControlsShown === null) {
      performance.mark("klangvirke-first-update");
    }
    state = newState;
    observed.lastState = newState;
    // The first state has the shown controls only, the next all of them: a
    // control made later goes in before the first later sibling already
    // made, so that siblings keep the window's order (a later one above).
    const siblings = new Map();
    for (const control of newState.controls) {
      if (!siblings.has(control.parent)) {
        siblings.set(control.parent, []);
      }
      siblings.get(control.parent).push(control.name);
    }
    const made = new Set(shown.keys());
    for (const control of newState.controls) {
      let entry = shown.get(control.name);
      if (!entry) {
        entry = makeElement(control);
        entry.json = "";
        shown.set(control.name, entry);
        if (control.kind !== "window") {
          const parent = shown.get(control.parent);
          const holder = parent ? parent.element : client;
          const order = siblings.get(control.parent);
          const later = order.slice(order.indexOf(control.name) + 1).find((name) => made.has(name));
          const before = later ? shown.get(later).element : holder === client ? figures[0] : null;
          holder.insertBefore(entry.element, before || null);
        }
      }
      const json = JSON.stringify(control);
      if (json !== entry.json) {
        entry.json = json;
        applyControl(control, entry);
      }
    }
    placeTextMarks(newState.controls);
    showFigures(newState.figures);
    announce(newState.announcements);
    // One stop of the Tab chain takes the browser's Tab too: the focused
    // control, else the first of the chain.
    const stop = newState.focused || newState.tabChain[0];
    for (const [name, entry] of shown) {
      if (name !== "Form1") {
        focusTarget(entry).tabIndex = name === stop ? 0 : -1;
      }
    }
    if (newState.page) {
      showPage(newState.page);
    }
    focusedName = newState.focused;
    if (!dialog.open && focusedName) {
      const entry = shown.get(focusedName);
      if (entry && document.activeElement !== focusTarget(entry) && !menuOpen()) {
        focusTarget(entry).focus({ preventScroll: true });
      }
    }
    if (observed.firstControlsShown === null) {
      observed.firstControlsShown = performance.now();
      observed.firstControlCount = newState.controls.length - 1;
    }
  }

  // What the window has for a screen reader to say, said once each: the
  // polite live region gets the newest text (the same text again after a
  // moment without, so that it is said again).
  const announcer = document.getElementById("announcer");
  function announce(texts) {
    if (!texts || texts.length === 0) {
      return;
    }
    const text = texts[texts.length - 1];
    observed.announcements = (observed.announcements || []).concat(texts);
    if (announcer.textContent === text) {
      announcer.textContent = "";
      setTimeout(() => (announcer.textContent = text), 50);
    } else {
      announcer.textContent = text;
    }
  }

  // A control that marks a part of another's text (a badge over a
  // placeholder, an index after its letter) goes across to where the
  // browser draws that part, as the desktop moves it for its own face.
  function placeTextMarks(controls) {
    for (const control of controls) {
      if (!control.marks || !control.visible) {
        continue;
      }
      const marker = shown.get(control.name);
      const text = shown.get(control.marks.text);
      const span = text && text.element.querySelector(":scope > .text");
      const node = span && span.firstChild;
      const at = node ? node.textContent.indexOf(control.marks.part) : -1;
      if (at < 0 || !marker.element.parentElement || span.offsetParent === null) {
        continue;
      }
      const range = document.createRange();
      let x;
      if (control.marks.place === "over") {
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        x = range.getBoundingClientRect().left;
      } else {
        const last = at + control.marks.part.length - 1;
        range.setStart(node, last);
        range.setEnd(node, last + 1);
        x = Math.ceil(range.getBoundingClientRect().right) + 1;
      }
      const parent = marker.element.parentElement.getBoundingClientRect();
      marker.element.style.left = px(Math.round(x - parent.left));
    }
  }

  const figures = [];
  function showFigures(list) {
    list.forEach((figure, index) => {
      let element = figures[index];
      if (!element) {
        element = document.createElement("div");
        element.className = "figure";
        element.setAttribute("role", "img");
        client.append(element);
        figures[index] = element;
      }
      element.style.left = px(figure.left);
      element.style.top = px(figure.top);
      element.style.width = px(figure.width);
      element.style.height = px(figure.height);
      element.style.display = figure.shown ? "" : "none";
      element.setAttribute("aria-label", figure.name);
      element.setAttribute("aria-description", figure.description);
    });
  }

  // The surface. At a device pixel ratio of 1 the module hands over its
  // raster, shown pixel for pixel; at any other ratio the drawing itself as
  // canvas commands in device pixels (rectangles, and curves as paths), so
  // that lines and curves stay sharp.
  let shownRatio = 1;
  function sizeCanvas(deviceWidth, deviceHeight, width, height) {
    canvas.style.width = px(width);
    canvas.style.height = px(height);
    if (canvas.width !== deviceWidth || canvas.height !== deviceHeight) {
      canvas.width = deviceWidth;
      canvas.height = deviceHeight;
    }
    return canvas.getContext("2d", { alpha: false });
  }

  function cssColor(rgb) {
    return "#" + rgb.toString(16).padStart(6, "0");
  }

  // rgba: the bytes of the raster's rectangle at (left, top), as an image's
  // data takes them; background (0xRRGGBB), when not negative, is laid over
  // the whole canvas first.
  function paint(rgba, left, top, width, height, rasterWidth, rasterHeight, background) {
    const context = sizeCanvas(rasterWidth, rasterHeight, rasterWidth, rasterHeight);
    if (background >= 0) {
      context.fillStyle = cssColor(background);
      context.fillRect(0, 0, rasterWidth, rasterHeight);
    }
    if (width > 0 && height > 0) {
      const image = context.createImageData(width, height);
      image.data.set(rgba);
      context.putImageData(image, left, top);
    }
  }

  function draw(commands, deviceWidth, deviceHeight, width, height, whole) {
    const context = sizeCanvas(deviceWidth, deviceHeight, width, height);
    context.lineCap = "round";
    context.lineJoin = "round";
    let i = 0;
    while (i < commands.length) {
      const color = cssColor(commands[i + 1]);
      if (commands[i] === 0) {
        context.fillStyle = color;
        context.fillRect(commands[i + 2], commands[i + 3], commands[i + 4], commands[i + 5]);
        i += 6;
      } else {
        const count = commands[i + 3];
        context.strokeStyle = color;
        context.lineWidth = commands[i + 2];
        context.beginPath();
        context.moveTo(commands[i + 4], commands[i + 5]);
        for (let k = 1; k < count; ++k) {
          context.lineTo(commands[i + 4 + 2 * k], commands[i + 5 + 2 * k]);
        }
        context.stroke();
        i += 4 + 2 * count;
      }
    }
    observed.wholeDrawings = (observed.wholeDrawings || 0) + (whole ? 1 : 0);
  }

  function pixelRatio() {
    return window.devicePixelRatio || 1;
  }

  function picture(name, pixels, width, height) {
    const entry = shown.get(name);
    if (!entry) {
      return;
    }
    const drawn = document.createElement("canvas");
    drawn.width = width;
    drawn.height = height;
    const context = drawn.getContext("2d");
    const image = context.createImageData(width, height);
    for (let i = 0; i < pixels.length; ++i) {
      image.data[4 * i] = (pixels[i] >>> 16) & 255;
      image.data[4 * i + 1] = (pixels[i] >>> 8) & 255;
      image.data[4 * i + 2] = pixels[i] & 255;
      image.data[4 * i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    let img = entry.element.querySelector("img");
    if (!img) {
      img = document.createElement("img");
      img.alt = "";
      entry.element.textContent = "";
      entry.element.append(img);
    }
    img.width = width;
    img.height = height;
    img.src = drawn.toDataURL();
  }

  // --- Sound ------------------------------------------------------------------
  let audio = null;
  function playSamples(samples, rate) {
    const copy = new Float32Array(samples);
    observed.sounds.push({ rate, samples: copy });
    const seconds = copy.length / rate;
    return new Promise((resolve) => {
      // Whatever the device does, the wait ends when the sound would have.
      const fallback = setTimeout(resolve, seconds * 1000 + 250);
      try {
        audio = audio || new AudioContext();
        const buffer = audio.createBuffer(1, copy.length, rate);
        buffer.copyToChannel(copy, 0);
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        source.onended = () => {
          clearTimeout(fallback);
          resolve();
        };
        audio.resume().catch(() => {});
        source.start();
      } catch (noDevice) {
        // No sound device: the time passes all the same.
      }
    });
  }

  // --- Message box ------------------------------------------------------------
  function showMessage(title, text) {
    document.getElementById("message-title").textContent = title;
    document.getElementById("message-text").textContent = text;
    return new Promise((resolve) => {
      dialog.addEventListener(
        "close",
        () => {
          resolve();
          // The focus goes back to the control the window holds it on.
          const entry = focusedName && shown.get(focusedName);
          if (entry) {
            setTimeout(() => focusTarget(entry).focus({ preventScroll: true }), 0);
          }
        },
        { once: true }
      );
      dialog.showModal();
      document.getElementById("message-ok").focus();
    });
  }

  // --- Files ------------------------------------------------------------------
  function download(path, type) {
    const bytes = Module.FS.readFile(path);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = path.split("/").pop();
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  async function openLessonFile(file) {
    if (!file || busy) {
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const name = file.name.replace(/[/\\]/g, "_") || "lektion.klangvirke";
    Module.FS.writeFile(name, bytes);
    await call("klangvirke_open_lesson", null, ["string"], [name]);
  }

  lessonFile.addEventListener("change", () => {
    const file = lessonFile.files[0];
    lessonFile.value = "";
    openLessonFile(file);
  });
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    openLessonFile(event.dataTransfer.files[0]);
  });

  // --- Menus ------------------------------------------------------------------
  let menusLocked = false;

  function mnemonic(title) {
    const found = /&(.)/.exec(title);
    return found ? found[1].toLowerCase() : "";
  }

  async function runCommand(command) {
    closeMenus();
    if (menusLocked) {
      return;
    }
    const ask = await call("klangvirke_menu", "number", ["string"], [command]);
    if (ask === 1) {
      lessonFile.click();
    }
  }

  function buildMenus(menus) {
    menubar.textContent = "";
    menus.forEach((menu) => {
      const holder = document.createElement("div");
      holder.className = "menu";
      const title = document.createElement("button");
      title.setAttribute("role", "menuitem");
      title.setAttribute("aria-haspopup", "menu");
      title.setAttribute("aria-expanded", "false");
      title.tabIndex = -1;
      title.textContent = menu.title.replace(/&(.)/g, "$1");
      title.dataset.mnemonic = mnemonic(menu.title);
      const list = document.createElement("div");
      list.setAttribute("role", "menu");
      list.setAttribute("aria-label", title.textContent);
      list.hidden = true;
      for (const entry of menu.entries) {
        const item = document.createElement("button");
        item.setAttribute("role", "menuitem");
        item.tabIndex = -1;
        item.dataset.command = entry.command;
        const caption = document.createElement("span");
        caption.textContent = entry.caption.replace(/&(.)/g, "$1");
        const keys = document.createElement("span");
        keys.textContent = entry.keys;
        item.append(caption, keys);
        if (entry.keys) {
          item.setAttribute("aria-keyshortcuts", entry.keys.replace(/Ctrl/g, "Control"));
        }
        item.addEventListener("click", () => runCommand(entry.command));
        list.append(item);
      }
      title.addEventListener("click", () => (list.hidden ? openMenu(holder) : closeMenus()));
      holder.append(title, list);
      menubar.append(holder);
    });
  }

  function menus() {
    return Array.from(menubar.querySelectorAll(".menu"));
  }

  function menuOpen() {
    return menus().some((holder) => !holder.querySelector("[role=menu]").hidden);
  }

  function openMenu(holder) {
    if (menusLocked) {
      return;
    }
    closeMenus();
    holder.querySelector("[role=menu]").hidden = false;
    holder.firstChild.setAttribute("aria-expanded", "true");
    holder.querySelector("[role=menu] [role=menuitem]").focus();
  }

  function closeMenus() {
    const wasOpen = menuOpen();
    for (const holder of menus()) {
      holder.querySelector("[role=menu]").hidden = true;
      holder.firstChild.setAttribute("aria-expanded", "false");
    }
    const entry = wasOpen && focusedName && shown.get(focusedName);
    if (entry) {
      focusTarget(entry).focus({ preventScroll: true });
    }
  }

  function menuKey(event) {
    const holders = menus();
    const open = holders.findIndex((holder) => !holder.querySelector("[role=menu]").hidden);
    const items = Array.from(holders[open].querySelectorAll("[role=menu] [role=menuitem]"));
    const at = items.indexOf(document.activeElement);
    switch (event.key) {
      case "ArrowDown":
        items[(at + 1) % items.length].focus();
        break;
      case "ArrowUp":
        items[(at - 1 + items.length) % items.length].focus();
        break;
      case "ArrowRight":
        openMenu(holders[(open + 1) % holders.length]);
        break;
      case "ArrowLeft":
        openMenu(holders[(open - 1 + holders.length) % holders.length]);
        break;
      case "Escape":
      case "F10":
        closeMenus();
        break;
      case "Enter":
      case " ":
        if (at >= 0) {
          runCommand(items[at].dataset.command);
        }
        break;
      case "Tab":
        closeMenus();
        break;
      default:
        return false;
    }
    return true;
  }

  function showPage(pageState) {
    document.documentElement.lang = pageState.language;
    document.title = pageState.title;
    const json = JSON.stringify(pageState.menus);
    if (json !== menusJson) {
      menusJson = json;
      buildMenus(pageState.menus);
    }
    menusLocked = pageState.menusLocked;
    for (const item of menubar.querySelectorAll("[role=menuitem]")) {
      item.setAttribute("aria-disabled", String(menusLocked));
    }
    if (menusLocked && menuOpen()) {
      closeMenus();
    }
  }

  // --- The user's input ---------------------------------------------------------
  function controlOf(target) {
    const element = target && target.closest ? target.closest(".control") : null;
    return element ? element.dataset.name : null;
  }

  client.addEventListener(
    "click",
    (event) => {
      const name = controlOf(event.target);
      if (!name) {
        return;
      }
      const entry = shown.get(name);
      if (entry.input && entry.input.type === "range") {
        return; // a scroll bar answers dragging, below
      }
      if (entry.input && (entry.input.type === "radio" || entry.input.type === "checkbox")) {
        // The module checks the button, or not.
        event.preventDefault();
      }
      call("klangvirke_click", null, ["string"], [name]);
    },
    true
  );

  client.addEventListener("input", (event) => {
    const name = controlOf(event.target);
    if (name && event.target.type === "range") {
      call("klangvirke_set_value", null, ["string", "number"], [name, Number(event.target.value)]);
    }
  });

  let hovered = null;
  client.addEventListener("mousemove", (event) => {
    const name = controlOf(event.target) || "Form1";
    if (name !== hovered) {
      hovered = name;
      call("klangvirke_hover", null, ["string"], [name]);
    }
  });

  client.addEventListener("focusin", (event) => {
    const name = controlOf(event.target);
    if (name && name !== focusedName) {
      call("klangvirke_focus", null, ["string"], [name]);
    }
  });

  client.addEventListener("paste", (event) => {
    event.preventDefault();
    call("klangvirke_type", null, ["string"], [event.clipboardData.getData("text/plain")]);
  });

  const keyNames = {
    F1: "F1",
    Enter: "Enter",
    Escape: "Escape",
    " ": "Space",
    Backspace: "Backspace",
    ArrowLeft: "Left",
    ArrowRight: "Right",
    ArrowUp: "Up",
    ArrowDown: "Down",
    PageUp: "PageUp",
    PageDown: "PageDown",
    Home: "Home",
    End: "End",
  };

  function shortcutOf(event) {
    const parts = [];
    if (event.ctrlKey) parts.push("Ctrl");
    if (event.shiftKey) parts.push("Shift");
    parts.push(event.key.length === 1 ? event.key.toUpperCase() : event.key);
    return parts.join("+");
  }

  document.addEventListener("keydown", (event) => {
    if (dialog.open || !observed.ready) {
      return;
    }
    if (menuOpen()) {
      if (menuKey(event)) {
        event.preventDefault();
      }
      return;
    }
    if (event.key === "F10" || (event.altKey && event.key.length === 1)) {
      const holder =
        event.key === "F10"
          ? menus()[0]
          : menus().find((m) => m.firstChild.dataset.mnemonic === event.key.toLowerCase());
      if (holder) {
        event.preventDefault();
        openMenu(holder);
      }
      return;
    }
    if (event.ctrlKey && !event.altKey) {
      const shortcut = shortcutOf(event);
      const item = Array.from(menubar.querySelectorAll("[data-command]")).find(
        (entry) => entry.lastChild.textContent === shortcut
      );
      if (item) {
        event.preventDefault();
        runCommand(item.dataset.command);
        return;
      }
      if (event.key === "a" || event.key === "A") {
        event.preventDefault();
        call("klangvirke_key", "number", ["string"], ["Ctrl+A"]);
      }
      return;
    }
    if (event.altKey || event.metaKey) {
      return;
    }
    let name = null;
    if (event.key === "Tab") {
      name = event.shiftKey ? "Shift+Tab" : "Tab";
    } else {
      name = keyNames[event.key] || null;
    }
    const focusedKind = focusedName && state ? kindOf(focusedName) : null;
    if (name) {
      event.preventDefault();
      call("klangvirke_key", "number", ["string"], [name]);
    } else if (event.key.length === 1 && focusedKind === "edit") {
      event.preventDefault();
      call("klangvirke_type", null, ["string"], [event.key]);
    }
  });

  function kindOf(name) {
    const control = state.controls.find((entry) => entry.name === name);
    return control ? control.kind : null;
  }

  // --- The clock: real time, advanced by the browser's timers -------------------
  function tick() {
    if (busy || !observed.ready) {
      return;
    }
    // The browser's zoom or another screen: the drawing at the new ratio.
    if (pixelRatio() !== shownRatio) {
      shownRatio = pixelRatio();
      call("klangvirke_set_pixel_ratio", null, ["number"], [shownRatio]);
      return;
    }
    const now = performance.now();
    const elapsed = Math.floor(now - lastTick);
    if (elapsed > 0) {
      lastTick += elapsed;
      call("klangvirke_advance", null, ["number"], [elapsed]);
    }
  }

  // --- Start ------------------------------------------------------------------
  function askedLanguage() {
    return new URLSearchParams(location.search).get("lang") || "";
  }

  window.Module = {
    page: { update, paint, draw, picture, playSamples, showMessage, download },
    locateFile: (file) => file,
    instantiateWasm: (imports, receive) => {
      compiled
        .then((module) => {
          performance.mark("klangvirke-compiled");
          return WebAssembly.instantiate(module, imports).then((instance) => {
            performance.mark("klangvirke-instantiated");
            receive(instance, module);
          });
        })
        .catch((error) => console.error("Klangvirke's module did not start:", error));
      return {};
    },
    preRun: [
      () => {
        Module.FS.mkdir("/lektioner");
        Module.FS.chdir("/lektioner");
      },
    ],
    onRuntimeInitialized: () => {
      performance.mark("klangvirke-runtime");
      const languages = (navigator.languages || [navigator.language || ""]).join(":");
      shownRatio = pixelRatio();
      const language = Module.ccall(
        "klangvirke_start",
        "string",
        ["string", "string", "number"],
        [askedLanguage(), languages, shownRatio]
      );
      performance.mark("klangvirke-started");
      observed.language = language;
      observed.ready = true;
      lastTick = performance.now();
      // The clock, and with its first turn the hidden controls' elements,
      // once the first frame is out.
      requestAnimationFrame(() => setTimeout(() => setInterval(tick, 10), 0));
    },
  };
  // The steps of the start as performance marks (klangvirke-*), for
  // profiling the start in the browser's tools.
  performance.mark("klangvirke-page-js");
  const script = document.createElement("script");
  script.src = `klangvirke-${variant}.js`;
  document.head.append(script);

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
