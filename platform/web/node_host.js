// Node as the host of a web build's program: it passes the process's
// language settings on to the program, as the desktop's environment, and
// names the decimal separator of its numeric locale, which the C library
// of the build cannot read.
(function () {
  const environment = process.env;
  const passedOn = ["LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"];
  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    for (const name of passedOn) {
      if (environment[name] !== undefined) {
        ENV[name] = environment[name];
      } else {
        delete ENV[name];
      }
    }
  });
  const numeric = environment.LC_ALL || environment.LC_NUMERIC || environment.LANG || "C";
  const tag = numeric.split(/[.@]/)[0].replace("_", "-");
  let separator = ".";
  try {
    const parts = new Intl.NumberFormat(tag).formatToParts(0.5);
    separator = parts.find((part) => part.type === "decimal").value;
  } catch (error) {
    // C, POSIX and names Intl does not know keep ".".
  }
  Module["decimalSeparator"] = separator;
})();
