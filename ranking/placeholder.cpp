namespace kivora_placeholder {}
