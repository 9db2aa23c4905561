// The start page's real sky: a date field that starts the program on the sky of that day,
// a button that puts the browser's own date into it, and the link to today's sky. The
// field is a plain form: its submit makes the address "?planet=9&date=YYYY-MM-DD" itself.

// The browser's own date (its time zone's), as the word date= writes it.
export function browserDate(now = new Date()) {
  const pad = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

// Fills the field with today's date, lets the button do that again, points the link at
// today and keeps the address's language word (languageWord, or undefined) in the form.
export function wireSkyDate(languageWord) {
  const form = document.getElementById('sky-date');
  const field = document.getElementById('sky-date-day');
  const today = browserDate();
  field.value = today;
  document.getElementById('sky-date-today').addEventListener('click', () => {
    field.value = browserDate();
  });
  const link = document.getElementById('start-today');
  link.setAttribute('href', `?planet=9&date=${today}`);
  if (languageWord !== undefined) {
    const kept = document.createElement('input');
    kept.type = 'hidden';
    kept.name = 'lang';
    kept.value = languageWord.replace(/^lang=/, '');
    form.append(kept);
  }
}
