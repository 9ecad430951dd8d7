// Filled in with the initiative rules.
