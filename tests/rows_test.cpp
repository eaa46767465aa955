// Placeholder until row clearing lands.
