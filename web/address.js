// The program's words from the page's address: each "name=value" or bare "name" of the
// query is one word, in the order written.
export function wordsOfAddress(search = location.search) {
  const query = search.replace(/^\?/, '');
  if (query === '') return [];
  return query.split('&').filter((part) => part !== '').map((part) => {
    try {
      return decodeURIComponent(part.replace(/\+/g, ' '));
    } catch (error) {
      return part;  // a broken escape is a word like any other bad one
    }
  });
}
