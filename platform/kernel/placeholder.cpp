int platform_placeholder = 0;
